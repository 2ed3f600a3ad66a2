/*
 * Keeps every button picture as SVG shapes in a fixed table and renders them when asked. findRow()
 * turns a key into a table row and a flag for the grey form; draw() puts in the colours, wraps the
 * shapes in an SVG document and paints it at one size. Nothing is cached, so each call of
 * picture() renders all its sizes again. Pixmaps need a running GUI application, so picture() can
 * be called only once that exists, while hasPicture() merely searches the table.
 */
#include "platform/ui/pictures.h"

#include "platform/values/error.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <array>

namespace darvolex::ui {

namespace {

// One picture under its plain key, without the "X" of the grey form. The shapes are read as
// Latin-1.
struct PictureRow {
    const char* key;
    const char* colour;
    /// The drawing on a 24 x 24 grid; "@" stands for the picture's colour.
    const char* shapes;
};

// clang-format off
constexpr std::array kPictures{
    PictureRow{"Find", "#1f5fa8", R"(<circle cx="10" cy="10" r="6" fill="none" stroke="@" stroke-width="2.5"/><path d="M14.5 14.5 L21 21" stroke="@" stroke-width="3" stroke-linecap="round"/>)"},
    PictureRow{"Filter", "#1f5fa8", R"(<path d="M3 4 H21 L14 12 V19 L10 21 V12 Z" fill="@"/>)"},
    PictureRow{"New", "#2e7d32", R"(<path d="M6 2 H14 L19 7 V22 H6 Z" fill="#ffffff" stroke="#555555"/><path d="M12 9 V19 M7 14 H17" stroke="@" stroke-width="3"/>)"},
    PictureRow{"Edit", "#b26a00", R"(<path d="M4 20 L5 15 L16 4 L20 8 L9 19 Z" fill="@"/><path d="M3 22 H21" stroke="#555555" stroke-width="1.5"/>)"},
    PictureRow{"Duplicate", "#5e35b1", R"(<rect x="3" y="3" width="12" height="14" fill="#ffffff" stroke="@" stroke-width="2"/><rect x="9" y="8" width="12" height="14" fill="#ffffff" stroke="@" stroke-width="2"/>)"},
    PictureRow{"Delete", "#c62828", R"(<path d="M5 5 L19 19 M19 5 L5 19" stroke="@" stroke-width="4" stroke-linecap="round"/>)"},
    PictureRow{"Exit", "#6d4c41", R"(<path d="M4 3 H14 V21 H4 Z" fill="#ffffff" stroke="@" stroke-width="2"/><path d="M11 12 H21 M17 8 L21 12 L17 16" fill="none" stroke="@" stroke-width="2.5"/>)"},
    PictureRow{"Report", "#00695c", R"(<path d="M5 2 H19 V22 H5 Z" fill="#ffffff" stroke="#555555"/><path d="M8 7 H16 M8 11 H16 M8 15 H13" stroke="@" stroke-width="2"/>)"},
    PictureRow{"Document", "#1f5fa8", R"(<path d="M5 2 H14 L19 7 V22 H5 Z" fill="#ffffff" stroke="@" stroke-width="2"/><path d="M14 2 V7 H19" fill="none" stroke="@" stroke-width="1.5"/>)"},
    PictureRow{"Save", "#1f5fa8", R"(<path d="M3 3 H18 L21 6 V21 H3 Z" fill="@"/><rect x="7" y="3" width="9" height="6" fill="#ffffff"/><rect x="6" y="13" width="12" height="8" fill="#ffffff"/>)"},
    PictureRow{"Next", "#2e7d32", R"(<path d="M3 3 H13 L16 6 V14 H3 Z" fill="@"/><rect x="6" y="3" width="6" height="4" fill="#ffffff"/><path d="M12 19 H20 M17 15.5 L21 19 L17 22.5" fill="none" stroke="@" stroke-width="2.5" stroke-linecap="round"/>)"},
    PictureRow{"Cancel", "#c62828", R"(<circle cx="12" cy="12" r="9" fill="none" stroke="@" stroke-width="2.5"/><path d="M6 18 L18 6" stroke="@" stroke-width="2.5"/>)"},
    PictureRow{"View", "#1f5fa8", R"(<path d="M2 12 Q12 3 22 12 Q12 21 2 12 Z" fill="none" stroke="@" stroke-width="2"/><circle cx="12" cy="12" r="3.5" fill="@"/>)"},
    PictureRow{"Send", "#2e7d32", R"(<path d="M2 11 L22 3 L15 21 L11 13 Z" fill="@"/>)"},
    PictureRow{"Reset", "#b26a00", R"(<path d="M19 12 A7 7 0 1 1 15 5.6" fill="none" stroke="@" stroke-width="2.5"/><path d="M13 2 L18 5 L14 9" fill="none" stroke="@" stroke-width="2.5"/>)"},
    PictureRow{"Clear", "#6d4c41", R"(<rect x="3" y="3" width="18" height="18" fill="#ffffff" stroke="@" stroke-width="2"/><path d="M7 12 H17" stroke="@" stroke-width="2.5"/>)"},
    PictureRow{"Ok", "#2e7d32", R"(<path d="M4 13 L10 19 L20 5" fill="none" stroke="@" stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round"/>)"},
    PictureRow{"Preview", "#00695c", R"(<path d="M4 2 H16 V22 H4 Z" fill="#ffffff" stroke="#555555"/><circle cx="14" cy="13" r="4.5" fill="none" stroke="@" stroke-width="2"/><path d="M17 16.5 L21 20.5" stroke="@" stroke-width="2.5"/>)"},
    PictureRow{"Print", "#37474f", R"(<rect x="6" y="2" width="12" height="7" fill="#ffffff" stroke="@"/><rect x="2" y="9" width="20" height="9" rx="2" fill="@"/><rect x="6" y="14" width="12" height="8" fill="#ffffff" stroke="@"/>)"},
    PictureRow{"Lookup", "#1f5fa8", R"(<rect x="2" y="4" width="20" height="16" rx="2" fill="#ffffff" stroke="@" stroke-width="1.5"/><path d="M5 9 H19 M5 13 H19 M5 17 H14" stroke="@" stroke-width="1.5"/>)"},
    PictureRow{"TraderLookup", "#1f5fa8", R"(<rect x="1" y="4" width="14" height="16" rx="2" fill="#ffffff" stroke="@" stroke-width="1.5"/><path d="M4 9 H12 M4 13 H12 M4 17 H9" stroke="@" stroke-width="1.5"/><circle cx="19" cy="9.5" r="3" fill="@"/><path d="M14 21 Q19 12 24 21 Z" fill="@"/>)"},
};
// clang-format on

constexpr auto kDisabledColour = "#9e9e9e";

// Tries the key as it stands and then, if it ends in X, without that letter. "SaveX" matches
// nothing at first, then finds "Save" and sets the flag; a picture whose own name ended in x would
// be found by the first pass and keep its colours. A lone "X" is not shortened, as that would
// leave an empty key. Null means that neither form is known.
const PictureRow* findRow(const QString& key, bool* disabled)
{
    *disabled = key.size() > 1 && key.endsWith(QLatin1Char('X'), Qt::CaseInsensitive);
    // The list takes its copy of the flag before the loop starts. For a key without the X both
    // passes look for the same name.
    for (const bool asDisabled : {false, *disabled}) {
        const QString wanted = asDisabled ? key.chopped(1) : key;
        for (const PictureRow& row : kPictures) {
            if (wanted.compare(QLatin1String(row.key), Qt::CaseInsensitive) == 0) {
                *disabled = asDisabled;
                // The row lies in the constant table, so the pointer stays good for the whole run.
                return &row;
            }
        }
    }
    return nullptr;
}

// For the grey form both the picture's colour and the dark outline #555555 turn into the one grey,
// while white areas stay white and keep the shape readable.
QPixmap draw(const PictureRow& row, bool disabled, int size)
{
    const QString shapes = QString::fromLatin1(row.shapes)
                               .replace(QLatin1Char('@'), QLatin1String(disabled ? kDisabledColour : row.colour));
    const QString svg =
        QStringLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">%1</svg>)")
            .arg(disabled ? QString(shapes).replace(QLatin1String("#555555"), kDisabledColour) : shapes);
    QSvgRenderer renderer(svg.toUtf8());
    QPixmap pixmap(size, size);
    // A new pixmap has undefined contents, so it is cleared before anything is painted on it.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // The 24 x 24 grid is stretched over the whole pixmap: at size 48 one unit of the drawing
    // covers two pixels.
    renderer.render(&painter);
    return pixmap;
}

} // namespace

// Uses the same search as picture(), so "SaveX" counts as known whenever "Save" is.
bool hasPicture(const QString& key)
{
    bool disabled = false;
    return findRow(key, &disabled) != nullptr;
}

QIcon picture(const QString& key)
{
    bool disabled = false;
    const PictureRow* row = findRow(key, &disabled);
    if (!row)
        throw Error(QStringLiteral("There is no button picture \"%1\".").arg(key), "Pictures");
    QIcon icon;
    // Each size is rendered from the drawing itself, which keeps lines sharper than scaling one
    // pixmap would.
    for (const int size : {16, 24, 32, 48})
        icon.addPixmap(draw(*row, disabled, size));
    return icon;
}

} // namespace darvolex::ui
