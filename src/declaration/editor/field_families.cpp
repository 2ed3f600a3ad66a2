/*
 * Gives boxes their typing behaviour from tables of control names, so that a new box usually needs
 * a new row and no new code. wireFieldFamilies() goes through the tables once the controls exist,
 * boxesNamed() turns each name into the line edits it stands for, and the wiring then works
 * through Qt signals and event filters. A name that matches nothing is skipped without a message,
 * so a renamed control silently loses its behaviour. The description boxes share the context's
 * lookup sets with other code and therefore reset a set before reading it.
 */
#include "declaration/editor/field_families.h"

#include "declaration/frame/editor_context.h"
#include "platform/ui/capitals.h"
#include "platform/ui/field_events.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"
#include "platform/values/numbers.h"
#include "platform/values/text.h"
#include "shared/box_checks.h"
#include "shared/code_lookups.h"
#include "shared/combo_filling.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

#include <array>

namespace darvolex::declaration {

namespace {

// A name ending in "(*)" stands for every element of a control array.
const std::array kCapitals{
    "txtJobNo", "txtOrigin", "txtPackage", "txtPaymentCountry", "txtUnit1", "txtUnit2", "txtJKStation",
    "txtSalesStation", "txtSalesStationTypeR", "txtSalesStationTypeS", "txtport(*)", "txtWCurr(*)",
    // The trader codes too: the trader table holds them in capitals, and the job is joined to it by them.
    "txtTrader(0)", "txtTrader(6)"};

struct MaxLength {
    const char* box;
    int length;
};
// Only line edits are matched, so a row has no effect on a control of another kind, whatever its
// name.
const std::array kMaxLengths{
    MaxLength{"txtJobNo", 12},      MaxLength{"txtTrader(0)", 6},      MaxLength{"txtTrader(6)", 6},
    MaxLength{"txtTrader(1)", 35},  MaxLength{"txtTrader(2)", 35},     MaxLength{"txtTrader(3)", 35},
    MaxLength{"txtTrader(4)", 35},  MaxLength{"txtTrader(5)", 35},     MaxLength{"txtTrader(7)", 35},
    MaxLength{"txtTrader(8)", 35},  MaxLength{"txtTrader(9)", 35},     MaxLength{"txtTrader(10)", 35},
    MaxLength{"txtTrader(11)", 35}, MaxLength{"txtTrader(12)", 17},    MaxLength{"lblOrgType", 1},
    MaxLength{"txtPackage", 2},     MaxLength{"txtUnit1", 3},          MaxLength{"txtUnit2", 3},
    MaxLength{"txtJKStation", 3},   MaxLength{"txtPaymentCountry", 2}, MaxLength{"txtOrigin", 2},
    MaxLength{"txtWCurr(*)", 3},    MaxLength{"txtQuantity", 6},       MaxLength{"txtWeight", 10},
    MaxLength{"txtVolume", 10},
};

// The label is looked up under the same root as the box, and `column` names the field of the code
// table whose text it shows.
struct DescriptionBox {
    const char* box;
    EditorLookup codes;
    const char* label;
    const char* column;
};
const std::array kDescriptionBoxes{
    DescriptionBox{"txtPackage", EditorLookup::PackageTb, "lblPackage", "DESC1"},
    DescriptionBox{"txtUnit1", EditorLookup::UnitTb, "lblUnit1", "DESC1"},
    DescriptionBox{"txtUnit2", EditorLookup::UnitTb, "lblUnit2", "DESC1"},
    DescriptionBox{"txtPaymentCountry", EditorLookup::OriginTb, "lblPaymentCountry", "DESC1"},
    DescriptionBox{"txtJKStation", EditorLookup::StationTb, "lblJKStation", "DESC1"},
    DescriptionBox{"txtSalesStation", EditorLookup::StationTb, "lblStation", "Desc1"},
    DescriptionBox{"txtSTE", EditorLookup::SysparaTbET, "lblSTE", "Descr"},
};

struct NumberBox {
    const char* box;
    /// What a refused text is replaced by.
    const char* reset;
    /// Decimals that leaving the box writes; -1 leaves the text as typed.
    int decimals;
};
// Leaving txtWeight with "2.5" rewrites it as "2.5000", while txtQuantity keeps its text as typed.
const std::array kNumberBoxes{
    NumberBox{"txtQuantity", "0", -1},
    NumberBox{"txtWeight", "0.0000", 4},
    NumberBox{"txtVolume", "0.0000", 4},
};

/// The boxes under `root` that a table's name stands for.
QList<QLineEdit*> boxesNamed(QWidget* root, const QString& name)
{
    QList<QLineEdit*> boxes;
    if (!name.endsWith("(*)")) {
        if (auto* box = qobject_cast<QLineEdit*>(findControl(root, name)))
            boxes << box;
        return boxes;
    }
    // Chopping two characters keeps the opening bracket: "txtport(*)" becomes "txtport(", which
    // matches txtPort(0) and txtPort(12) but not a box called txtPortName.
    const QString stem = name.chopped(2);
    for (QLineEdit* box : root->findChildren<QLineEdit*>())
        if (box->objectName().startsWith(stem, Qt::CaseInsensitive))
            boxes << box;
    return boxes;
}

/// After every key released in a number box, a text that is no number is refused and replaced.
class NumberTyping : public QObject
{
public:
    // The box is the parent and deletes this object with itself, so the caller need not keep the
    // pointer.
    NumberTyping(QLineEdit* box, QString reset)
        : QObject(box)
        , m_box(box)
        , m_reset(std::move(reset))
    {
        box->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_box && event->type() == QEvent::KeyRelease)
            ui::guarded([this] { check(); });
        // Returning false lets the box handle the key event as usual; the filter only looks on.
        return false;
    }

private:
    void check()
    {
        const QString text = m_box->text();
        // An empty box is let through, so that the clerk can clear it before typing another
        // number.
        if (text.isEmpty() || isNumeric(text))
            return;
        ui::inform("Only Number Allowed...", "Warning", ui::Icon::Critical);
        m_box->setText(m_reset);
    }

    QLineEdit* m_box;
    QString m_reset;
};

// The handler keeps a reference to the context, which must therefore outlive the boxes. The row is
// copied, and its pointers lead to string literals that last as long as the program.
void wireDescription(QWidget* root, EditorContext& context, const DescriptionBox& row)
{
    auto* label = qobject_cast<QLabel*>(findControl(root, QLatin1String(row.label)));
    if (!label)
        return;
    for (QLineEdit* box : boxesNamed(root, QLatin1String(row.box))) {
        // textChanged also fires for texts set by code, so showing a job fills in the descriptions
        // without a further call.
        ui::connectGuarded(box, &QLineEdit::textChanged, box, [&context, box, label, row] {
            data::Recordset& codes = context.lookups[row.codes];
            // While a job is being shown the set is as fresh as the window.
            if (!context.IsLoading)
                codes.requery();
            // A filter left by an earlier user of the set could hide the code that is looked up
            // here.
            codes.clearFilter();
            ShowCodeDescription(codes, *box, *label, QLatin1String(row.column));
            label->setText(trim(label->text()));
        });
    }
}

void wireNumber(QWidget* root, const NumberBox& row)
{
    for (QLineEdit* box : boxesNamed(root, QLatin1String(row.box))) {
        new NumberTyping(box, QLatin1String(row.reset));
        ui::onEnter(box, [box] { SelectAllText(*box); });
        if (row.decimals >= 0)
            ui::onLeave(box, [box, decimals = row.decimals] {
                // A text that does not parse, such as one pasted with the mouse, is left as it
                // stands.
                if (const auto number = parseNumber(box->text()))
                    box->setText(formatFixed(*number, decimals));
            });
    }
}

} // namespace

// Tests `root` itself first, then its descendants at any depth, and returns the first match, so
// names should be unique within a window.
QWidget* findControl(QWidget* root, const QString& name)
{
    if (sameText(root->objectName(), name))
        return root;
    for (QWidget* control : root->findChildren<QWidget*>())
        if (control->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return control;
    return nullptr;
}

// With length 1, as the window's header calls it, a stored "Sea" is looked for by "S".
void selectByCode(QComboBox& combo, QString code, int length)
{
    SelectStoredCode(combo, code, code.left(length), length);
}

// Call it once, after the pages are built: boxes added later are not wired, and a second call
// would put a second filter and a second handler on the same box.
void wireFieldFamilies(QWidget* root, EditorContext& context)
{
    for (const char* name : kCapitals)
        for (QLineEdit* box : boxesNamed(root, QLatin1String(name)))
            ui::typeInCapitals(box);
    for (const MaxLength& row : kMaxLengths)
        for (QLineEdit* box : boxesNamed(root, QLatin1String(row.box)))
            box->setMaxLength(row.length);
    for (const DescriptionBox& row : kDescriptionBoxes)
        wireDescription(root, context, row);
    for (const NumberBox& row : kNumberBoxes)
        wireNumber(root, row);
}

} // namespace darvolex::declaration
