// Pasted text of any bytes and length, through the Paste command, in any entry mode, on the
// calculator alone: the bytes as the clipboard's text, the bytes read as Latin-1 (as a
// program offering Latin-1 text gives them), or the bytes as a copied line with its line end.
// The value is then used (+, =) and copied back out.
//
// Input: four bytes of modes (see TakeModes), one byte choosing how the text is offered,
// then the text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"

namespace {

enum class Offer : std::uint8_t { ClipboardText, Latin1Text, CopiedLine, Count };

std::string Latin1ToUtf8(const char* bytes, std::size_t size) {
  std::string text;
  for (std::size_t i = 0; i < size; ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c < 0x80) {
      text += static_cast<char>(c);
    } else {
      text += static_cast<char>(0xC0 | (c >> 6));
      text += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return text;
}

std::string Offered(Offer offer, const char* bytes, std::size_t size) {
  switch (offer) {
    case Offer::Latin1Text: return Latin1ToUtf8(bytes, size);
    case Offer::CopiedLine: return std::string(bytes, size) + "\r\n";
    case Offer::ClipboardText:
    case Offer::Count: break;
  }
  return std::string(bytes, size);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  StartFuzzCalculator();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ResetForInput(TakeModes(data, size));
  if (size < 1) return 0;
  const auto offer = static_cast<Offer>(data[0] % static_cast<std::uint8_t>(Offer::Count));
  OfferClipboardText(Offered(offer, reinterpret_cast<const char*>(data + 1), size - 1));
  SendCommand(CmdPaste);
  SendCommand(CmdCopy);
  SendCommand(CmdPlus);
  SendCommand(CmdPaste);
  SendCommand(CmdEquals);
  SendCommand(CmdCopy);
  return 0;
}
