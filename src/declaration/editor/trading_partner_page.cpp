// Page 0, " T&rading Partner": the local and the overseas trading partner, and the forwarding agent.
#include "declaration/editor/editor_pages.h"
#include "declaration/editor/page_layout.h"
#include "platform/ui/guard.h"
#include "platform/ui/named.h"
#include "platform/ui/pick_picture.h"
#include "platform/values/text.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <array>

namespace darvolex::declaration {

namespace {

constexpr int kLocalCode = 0, kLocalName = 1, kOverseasCode = 6, kRegistration = 12, kTraderBoxes = 13;
const QString kTypedByHand = QStringLiteral("?");

class TradingPartnerPage : public EditorPage
{
public:
    TradingPartnerPage(EditorContext& context, QWidget* parent)
        : EditorPage(context, parent)
    {
        for (int i = 0; i < kTraderBoxes; ++i)
            txtTrader[i] = ui::named<QLineEdit>(QString("txtTrader(%1)").arg(i), this);
        lblOrgType = ui::named<QLineEdit>("lblOrgType", this);
        txtFAgent = ui::named<QLineEdit>("txtFAgent", this);
        lblFAgentName = ui::named<QLabel>("lblFAgentName", this);
        layOut();
        ui::connectGuarded(txtFAgent, &QLineEdit::textChanged, this, [this] { forwardingAgentChanged(); });
        for (int i : {kLocalCode, kOverseasCode})
            ui::connectGuarded(txtTrader[i], &QLineEdit::textChanged, this, [this, i] { traderChanged(i); });
        typedByHand(false);
    }

    void clearPage() override
    {
        txtFAgent->clear();
        for (QLineEdit* box : txtTrader)
            box->clear();
        lblOrgType->clear();
    }

    void showDeclaration(const store::Declaration& d) override
    {
        txtTrader[kLocalCode]->setText(d.localTraderCode);
        txtTrader[kOverseasCode]->setText(d.overseasTraderCode);
        showParty(d.local, kLocalName);
        showParty(d.overseas, 7);
        txtTrader[kRegistration]->setText(d.local.registrationNo);
        lblOrgType->setText(d.local.orgType.isEmpty() ? listedOrgType(d.localTraderCode) : d.local.orgType);
        txtFAgent->setText(d.forwardingAgent);
    }

    void collectDeclaration(store::Declaration& d) const override
    {
        d.localTraderCode = txtTrader[kLocalCode]->text();
        d.overseasTraderCode = txtTrader[kOverseasCode]->text();
        collectParty(d.local, kLocalName);
        collectParty(d.overseas, 7);
        d.local.registrationNo = txtTrader[kRegistration]->text();
        d.local.orgType = lblOrgType->text();
        d.forwardingAgent = txtFAgent->text();
    }

    void setViewOnly(bool viewOnly) override
    {
        Frame3->setEnabled(!viewOnly);
        Frame4->setEnabled(!viewOnly);
    }

private:
    void showParty(const store::Party& party, int first)
    {
        const std::array texts{party.name, party.address1, party.address2, party.address3, party.address4};
        for (int i = 0; i < 5; ++i)
            txtTrader[first + i]->setText(texts[i]);
    }

    void collectParty(store::Party& party, int first) const
    {
        const std::array fields{&store::Party::name, &store::Party::address1, &store::Party::address2,
                                &store::Party::address3, &store::Party::address4};
        for (int i = 0; i < 5; ++i)
            party.*fields[i] = txtTrader[first + i]->text();
    }

    void layOut()
    {
        Frame3 = partyFrame("Frame3", "Local Trading Partner", kLocalCode, "ImgLTrader");
        auto* local = static_cast<QGridLayout*>(Frame3->layout());
        addRow(*local, "R.O.C", txtTrader[kRegistration], local->rowCount());
        txtTrader[kRegistration]->setMaximumWidth(180);
        addRow(*local, "Organi&zation Type", lblOrgType, local->rowCount());
        lblOrgType->setMaximumWidth(40);
        Frame4 = partyFrame("Frame4", "Oversea Trading Partner", kOverseasCode, "ImgOTrader");

        fraFAgent = new QGroupBox("Forwarding Agent", this);
        fraFAgent->setObjectName("fraFAgent");
        auto* agent = new QGridLayout(fraFAgent);
        addRow(*agent, "&Agent", codeWithPicture(txtFAgent, "imgFAgent"), 0);
        agent->addWidget(lblFAgentName, 0, 2);
        // The forwarding agent is kept with the job but not offered here.
        fraFAgent->hide();

        auto* page = new QGridLayout(this);
        page->addWidget(Frame3, 0, 0, Qt::AlignTop);
        page->addWidget(Frame4, 0, 1, Qt::AlignTop);
        page->addWidget(fraFAgent, 1, 0);
        page->setRowStretch(2, 1);
        page->setColumnStretch(0, 1);
        page->setColumnStretch(1, 1);
        orderTabs({txtTrader[0], txtTrader[1], txtTrader[2], txtTrader[3], txtTrader[4], txtTrader[5], txtTrader[12],
                   lblOrgType, txtTrader[6], txtTrader[7], txtTrader[8], txtTrader[9], txtTrader[10], txtTrader[11]});
    }

    QWidget* codeWithPicture(QLineEdit* code, const char* pictureName)
    {
        auto* row = new QWidget(this);
        row->setFocusProxy(code);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        auto* picture = new ui::PickPicture(code, row);
        picture->setObjectName(QLatin1String(pictureName));
        code->setMaximumWidth(90);
        line->addWidget(code);
        line->addWidget(picture);
        line->addStretch(1);
        return row;
    }

    QGroupBox* partyFrame(const char* name, const char* caption, int code, const char* pictureName)
    {
        auto* frame = new QGroupBox(QLatin1String(caption), this);
        frame->setObjectName(QLatin1String(name));
        auto* grid = new QGridLayout(frame);
        const bool local = code == kLocalCode;
        addRow(*grid, local ? "Co&de" : "Cod&e", codeWithPicture(txtTrader[code], pictureName), 0);
        addRow(*grid, local ? "&Name" : "Name", txtTrader[code + 1], 1);
        for (int line = 0; line < 4; ++line)
            addRow(*grid, line == 0 ? "Address" : "", txtTrader[code + 2 + line], 2 + line);
        return frame;
    }

    /// A listed trader's organisation type is kept with the trader, not with the job.
    QString listedOrgType(const QString& code) const
    {
        if (trim(code).isEmpty() || trim(code) == kTypedByHand)
            return {};
        const Value type =
            context().master.scalar("SELECT ORG_TYPE FROM TRADER WHERE BRANCH = ? AND TRADER = ? AND CATEGORY <> '1'",
                                    {context().session.Branch, code});
        return type.text();
    }

    /// A trader typed in by hand: its name, registration and organisation type are open for typing.
    void typedByHand(bool byHand)
    {
        for (QWidget* box : {static_cast<QWidget*>(txtTrader[kRegistration]),
                             static_cast<QWidget*>(txtTrader[kLocalName]), static_cast<QWidget*>(lblOrgType)})
            box->setEnabled(byHand);
    }

    void traderChanged(int index)
    {
        const QString code = txtTrader[index]->text();
        if (index == kLocalCode) {
            const bool byHand = trim(code) == kTypedByHand;
            typedByHand(byHand);
            emit context().events.localTraderChanged(code);
            if (byHand)
                return;
        }
        // While a job is shown its own names stay; a code typed afterwards fills them from the trader.
        if (context().IsLoading)
            return;
        const bool overseas = index == kOverseasCode;
        data::Recordset& traders = overseas ? context().traders.overseasTraders() : context().traders.localTraders();
        traders.requery();
        using Op = data::Condition::Op;
        traders.setFilter({{"Trader", Op::Equal, code}, {"CATEGORY", overseas ? Op::Equal : Op::NotEqual, "1"}});
        if (!traders.hasCurrent())
            return;
        const std::array columns{"NAME", "ADDRESS1", "ADDRESS2", "ADDRESS3", "ADDRESS4"};
        for (int i = 0; i < 5; ++i)
            txtTrader[index + 1 + i]->setText(traders.text(QLatin1String(columns[i])));
        if (!overseas) {
            txtTrader[kRegistration]->setText(traders.text("ROC_NO"));
            lblOrgType->setText(traders.text("ORG_TYPE"));
        }
    }

    // The forwarding agent's name, as the branch's traders of category '5' hold it.
    void forwardingAgentChanged()
    {
        data::Recordset& traders = context().traders.localTraders();
        traders.requery();
        using Op = data::Condition::Op;
        traders.setFilter({{"Trader", Op::Equal, txtFAgent->text()}, {"CATEGORY", Op::Equal, "5"}});
        lblFAgentName->setText(traders.hasCurrent() ? trim(traders.text("NAME")) : QString());
    }

    std::array<QLineEdit*, kTraderBoxes> txtTrader{};
    QLineEdit* lblOrgType = nullptr;
    QLineEdit* txtFAgent = nullptr;
    QLabel* lblFAgentName = nullptr;
    QGroupBox* Frame3 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QGroupBox* fraFAgent = nullptr;
};

} // namespace

EditorPage* makeTradingPartnerPage(EditorContext& context, QWidget* parent)
{
    return new TradingPartnerPage(context, parent);
}

} // namespace darvolex::declaration
