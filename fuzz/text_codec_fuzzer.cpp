// A config file of any bytes, read and saved unedited, comes back byte for
// byte; with a line added, it reads back as the text and ends written.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "TextCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const DecodedText read = decodeText(bytes);
    if (read.text.size() < read.format.lineEnds.size() * 2) __builtin_trap();

    const EncodedText unedited = encodeText(read.text, read);
    if (unedited.unfit || unedited.bytes != bytes || unedited.written.text != read.text) __builtin_trap();

    const std::u16string text = u"seta a 1\r\n" + read.text;
    const EncodedText added = encodeText(text, read);
    const DecodedText again = decodeText(added.bytes);
    if (added.unfit || again.text != text || again.format.lineEnds != added.written.format.lineEnds ||
        again.format.encoding != read.format.encoding)
        __builtin_trap();
    return 0;
}
