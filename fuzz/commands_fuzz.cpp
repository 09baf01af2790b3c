// Random command sessions on the calculator alone: known commands (either direction), any
// identifier from 0x2000 to 0x2EFF and the fields' own, and runs of digits, from modes a
// profile may hold. The view checks that every text fits its field.
//
// Input: four bytes of modes (see TakeModes), then two-byte steps: a kind and an argument
// (the steps of window_input_fuzz, whose keys and clicks become commands here).
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  StartFuzzCalculator();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ResetForInput(TakeModes(data, size));
  for (; size >= 2; data += 2, size -= 2) {
    const std::uint8_t kind = data[0];
    const std::uint8_t arg = data[1];
    switch (kind % 8) {
      case 3: {  // 0x2000..0x2EFF known or not, the fields' own identifiers, either direction
        const unsigned high = kind >> 3;
        std::uint32_t value = ((high & 0x0F) + 0x20u) << 8 | arg;
        if ((high & 0x0F) == 0x0F) value = 0x3000u | arg;
        if (high & 0x10) value |= ReverseBit;
        SendCommand(value);
        break;
      }
      case 5:
      case 6:  // a digit, as typing gives most often
        SendCommand(DigitCommand(arg % 16));
        break;
      default: {  // a known command, the reverse bit when the kind's top bit is set
        const CommandId c = AllCommands[arg % CommandCount];
        SendCommand((kind & 0x80) ? Reversed(c) : c);
        break;
      }
    }
  }
  return 0;
}
