// What the document dialog does as its code, station and reference boxes change: the document table decides which
// fields the code asks for, and a standing document of the local trader fills them in and warns of its expiry.
#include "declaration/lines/document_dialog.h"

#include "platform/ui/colours.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/messages.h"
#include "platform/ui/pick_picture.h"
#include "platform/values/clock.h"
#include "platform/values/dates.h"
#include "platform/values/text.h"
#include "shared/code_lookups.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace darvolex::declaration {

namespace {

using Op = data::Condition::Op;

/// The date types of a trader's document, by their place in the date-type list after its blank entry.
const QStringList kTraderDateTypes{"E", "I", "R"};
constexpr int kExpiryEntry = 1;

void selectEntry(QComboBox& combo, int entry)
{
    if (entry < combo.count())
        combo.setCurrentIndex(entry);
}

} // namespace

void DocumentDialog::Text_Change(Box which)
{
    data::Recordset& documents = m_context.lookups[EditorLookup::DocumentTb];
    documents.setFilter({{"CODE", Op::Equal, box(CodeBox).text()}});
    box(ReferenceBox).setToolTip(documents.isEmpty() ? QString() : trim(documents.text("DOCFORMAT")));
    if (which == CodeBox)
        codeChanged();
    else if (which == StationBox)
        stationChanged();
}

void DocumentDialog::codeChanged()
{
    data::Recordset& documents = m_context.lookups[EditorLookup::DocumentTb];
    ShowCodeDescription(documents, box(CodeBox), *Label10, "DESC1");
    const QString code = trim(box(CodeBox).text());
    T_DOCUMETb.setFilter({{"DOC_ID", Op::Equal, code}});
    const bool traderDocument = !T_DOCUMETb.isEmpty();
    if (bTraderDoc) {
        if (traderDocument) {
            fillFromTraderDocument(true);
            return;
        }
        box(ReferenceBox).clear();
        selectEntry(*Combo2, kExpiryEntry);
        dtDate->setEnabled(true);
        return;
    }
    if (traderDocument) {
        fillFromTraderDocument(false);
        return;
    }
    documents.requery();
    documents.clearFilter();
    ShowCodeDescription(documents, box(CodeBox), *Label10, "DESC1");
    documents.setFilter({{"CODE", Op::Equal, code}});
    if (documents.isEmpty())
        box(ReferenceBox).clear();
    else
        applyDocumentRules();
}

void DocumentDialog::fillFromTraderDocument(bool picked)
{
    // Read whole first: the boxes set below run their own rules.
    const QString reference = trim(T_DOCUMETb.text("REF_NO"));
    const QString station = trim(T_DOCUMETb.text("STATION"));
    const int entry = static_cast<int>(kTraderDateTypes.indexOf(trim(T_DOCUMETb.text("DATE_TYPE")))) + 1;
    const Value expiry = T_DOCUMETb.value("EXP_DATE");
    const Value issue = T_DOCUMETb.value("ISSUE_DATE");
    const Value warningDays = T_DOCUMETb.value("DAYS");

    box(ReferenceBox).setText(reference);
    box(StationBox).setText(station);
    Combo2->setEnabled(entry > 0);
    if (entry > 0)
        selectEntry(*Combo2, entry);
    else if (!picked)
        dtDate->setEnabled(false);
    if (!picked && !Combo2->isEnabled())
        return;
    if (Combo2->currentIndex() == kExpiryEntry) {
        dtDate->setMoment(expiry.isNull() ? Moment{Clock::today()} : expiry.moment());
        checkExpiry(warningDays);
    } else if (Combo2->currentIndex() > kExpiryEntry && Combo2->currentIndex() <= kTraderDateTypes.size()) {
        dtDate->setMoment(issue.isNull() ? Moment{Clock::today()} : issue.moment());
    }
}

void DocumentDialog::checkExpiry(const Value& warningDays)
{
    const QDate date = dtDate->date();
    const qint64 days = Clock::today().daysTo(date);
    if (days < 0)
        ui::inform("Expire Date " + formatDate(Value(date), u"dd/MM/yyyy") + " is expired...", "Save Record",
                   ui::Icon::Information);
    else if (!warningDays.isNull() && days <= warningDays.integer())
        ui::inform(QString("Expire Date %1 will be expired in %2 days...")
                       .arg(formatDate(Value(date), u"dd/MMM/yyyy"))
                       .arg(days),
                   "Save Record", ui::Icon::Information);
}

void DocumentDialog::applyDocumentRules()
{
    const data::Recordset& documents = m_context.lookups[EditorLookup::DocumentTb];
    const bool general = trim(documents.text("TYPE")) == "G";
    const bool needsStation = documents.value("STATION").flag();
    const bool dated = documents.value("CTRL_CODE").flag();

    ui::setBackColour(&box(ReferenceBox), general ? ui::colour::Normal : ui::colour::Mandatory);
    if (!needsStation)
        box(StationBox).clear();
    box(StationBox).setEnabled(needsStation);
    imgStation->setEnabled(needsStation);
    ui::setBackColour(&box(StationBox), needsStation ? ui::colour::Mandatory : ui::colour::Normal);
    Combo2->setEnabled(dated);
    dtDate->setDate(dated ? Clock::today() : QDate());
}

void DocumentDialog::stationChanged()
{
    data::Recordset& stations = m_context.lookups[EditorLookup::StationTb];
    stations.requery();
    stations.clearFilter();
    ShowCodeDescription(stations, box(StationBox), *Label9, "DESC1");
}

} // namespace darvolex::declaration
