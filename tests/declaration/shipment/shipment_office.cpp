/*
 * Fills a master database with one branch's reference rows, builds an editor context over them and
 * drives a Shipment page much as a clerk's hands would. The constructor makes the rows and the
 * context; openWindow then builds a page on that context and remembers it as the current one. The
 * methods that take a box's name look it up in that page, so they need openWindow first and its
 * returned window still alive. chooseMode works through the shared context instead.
 */
#include "shipment_office.h"

#include "declaration/editor/transport_frame.h"
#include "declaration/store/editor_settings.h"
#include "platform/ui/field_events.h"

#include <QTest>
#include <QVBoxLayout>

namespace darvolex::declaration::test {

namespace {

EditorContext makeContext(const data::Connection& master, const data::Connection& job, bool isoPort)
{
    master.execute("INSERT INTO SMKPARA (BRANCH, SYS_ID, NEXT_JOB_NO, STATION, PORT_SEA, PORT_AIR, BILLING, ISOPORT)"
                   " VALUES ('KL', 'CD2', 7, 'KLS', 'MYPKG', 'MYKUL', 1, ?)",
                   {isoPort ? 1 : 0});
    // KLS stands both here and in STATION under different descriptions, so a label's text tells
    // which of the two tables it was looked up in.
    master.execute("INSERT INTO PORT (CODE, DESC1) VALUES ('MYPKG', 'Port Klang'), ('MYKUL', 'Kuala Lumpur "
                   "Airport'), ('SGSIN', 'Singapore'), ('KLS', 'Port named like a station')");
    master.execute("INSERT INTO STATION (CODE, DESC1) VALUES ('KLS', 'Kuala Lumpur Station'), ('BKH', 'Bukit "
                   "Kayu Hitam'), ('JBH', 'Johor Bahru')");
    master.execute("INSERT INTO COUNTRY (CODE, DESC1, ISASEAN, IS_FTA) VALUES ('XN', 'Nullland', NULL, NULL)");
    master.execute("INSERT INTO STUFFPT (CODE, DESC1) VALUES ('OP1', 'Terminal One'), ('WPT', 'Westport')");
    master.execute("INSERT INTO STAFF (CODE, NAME, LEVEL) VALUES ('D01', ' Ahmad Zaki ', 'Declarant'), "
                   "('D02', 'Mei Ling', 'Declarant')");
    master.execute("INSERT INTO VESSEL (VSL_ID, DESC1) VALUES ('VSL001', 'Star One'), ('VSL002', 'Star Two')");
    master.execute("INSERT INTO SCN (BRANCH, SCN, VSL_ID, M_VOYNO, ETD_DATE) VALUES ('KL', 'SC01', 'VSL002', "
                   "'V77', '2026-03-20'), ('KL', 'SC02', 'VSL001', 'V78', NULL), ('PG', 'SC03', 'VSL001', 'V79', "
                   "'2026-03-21')");
    master.execute("INSERT INTO TRADER (BRANCH, TRADER, CATEGORY, NAME, AUTH_CODE) VALUES ('KL', 'SA1', '3', "
                   "'Sea Agents Sdn Bhd', ' AUTH9 '), ('KL', 'LT1', '2', 'Local Trader', 'X')");
    // The settings are read from the rows above, so those have to be in place first.
    return EditorContext(store::readEditorSettings(master, "KL"), {"KL", "CLERK", ""}, master, job, false);
}

} // namespace

ShipmentOffice::ShipmentOffice(darvolex::test::Engine engine, bool isoPort)
    : office(engine)
    , context(makeContext(office.masterConnection(), office.jobConnection(), isoPort))
{
}

std::unique_ptr<QWidget> ShipmentOffice::openWindow()
{
    auto window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    // The window is the page's parent and deletes it. A second call moves m_page on to the new
    // page, even while the earlier window is still open.
    m_page = makeShipmentPage(context, window.get());
    layout->addWidget(m_page);
    window->resize(1300, 600);
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    return window;
}

void ShipmentOffice::chooseMode(const QString& letter)
{
    // Set before the signal, so a slot that reads the context finds the new letter.
    context.TransportModeLetter = letter;
    emit context.events.transportModeChanged(letter);
}

QString ShipmentOffice::text(const QString& name) const
{
    return TransportFrame::textOf(find(name));
}

void ShipmentOffice::leave(const QString& name)
{
    // The box must hold the focus first, or moving on to the list would give it no focus-out
    // event.
    ui::focusTarget(find(name))->setFocus(Qt::TabFocusReason);
    find("cboShipment")->setFocus(Qt::TabFocusReason);
}

void ShipmentOffice::type(const QString& name, const QString& keys)
{
    QTest::keyClicks(ui::focusTarget(find(name)), keys);
}

} // namespace darvolex::declaration::test
