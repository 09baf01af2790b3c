// Pasted text of any bytes and length, through the Paste command, in any entry mode: as
// the clipboard's text, as raw text/plain bytes another program may offer, or as Latin-1.
// The value is then used (+, =) and copied back out.
//
// Input: four bytes of modes (see TakeModes), one byte choosing how the text is offered,
// then the text.
#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/clipboard.h"

namespace {

enum class Offer : std::uint8_t { ClipboardText, RawPlainText, Latin1Text, Count };

void OfferText(Offer offer, const char* bytes, std::size_t size) {
  switch (offer) {
    case Offer::ClipboardText:
      plat::SetClipboardText(std::string(bytes, size));
      break;
    case Offer::RawPlainText: {
      auto* mime = new QMimeData;
      mime->setData("text/plain", QByteArray(bytes, static_cast<qsizetype>(size)));
      QGuiApplication::clipboard()->setMimeData(mime);
      break;
    }
    case Offer::Latin1Text:
    case Offer::Count:
      QGuiApplication::clipboard()->setText(QString::fromLatin1(bytes, static_cast<qsizetype>(size)));
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  StartFuzzCalculator(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ResetForInput(TakeModes(data, size));
  if (size < 1) return 0;
  const auto offer = static_cast<Offer>(data[0] % static_cast<std::uint8_t>(Offer::Count));
  OfferText(offer, reinterpret_cast<const char*>(data + 1), size - 1);
  SendCommand(CmdPaste);
  SendCommand(CmdCopy);
  SendCommand(CmdPlus);
  SendCommand(CmdPaste);
  SendCommand(CmdEquals);
  SendCommand(CmdCopy);
  return 0;
}
