#include "platform/report/barcode_picture.h"

#include <zint.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace darvolex::layout {

QImage code128Picture(const QString& text)
{
    // Code 128 reaches beyond ASCII only through its FNC4 shift, which common scanners drop ("Ä" scans as "D").
    if (std::ranges::any_of(text, [](QChar c) { return c.unicode() > 0x7F; }))
        return {};
    const std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> symbol(ZBarcode_Create(), &ZBarcode_Delete);
    symbol->symbology = BARCODE_CODE128;
    symbol->input_mode = UNICODE_MODE;
    symbol->scale = 0.5f; // one pixel for each module: the page scales the picture
    symbol->height = 40;
    symbol->whitespace_width = 10;
    symbol->show_hrt = 0;
    const QByteArray data = text.toUtf8();
    if (ZBarcode_Encode_and_Buffer(symbol.get(), reinterpret_cast<const unsigned char*>(data.constData()),
                                   static_cast<int>(data.size()), 0)
        >= ZINT_ERROR)
        return {};
    QImage image(symbol->bitmap_width, symbol->bitmap_height, QImage::Format_RGB888);
    for (int y = 0; y < symbol->bitmap_height; ++y)
        std::memcpy(image.scanLine(y), symbol->bitmap + 3 * y * symbol->bitmap_width, 3 * symbol->bitmap_width);
    return image.convertToFormat(QImage::Format_Mono); // kept lossless in a PDF
}

} // namespace darvolex::layout
