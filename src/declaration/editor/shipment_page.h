#pragma once

#include "declaration/editor/editor_pages.h"
#include "declaration/editor/transport_frame.h"

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;

namespace darvolex::ui {
class PickPicture;
class PictureButton;
} // namespace darvolex::ui

// The "Shi&pment" page: the declarant, shipment type and terminal operator above the transport frames, of which the
// frame of the chosen mode shows (for post, the other modes' frame with the post details below it).
namespace darvolex::declaration {

/// The filter condition by which the page's handlers look a code up.
inline data::Condition equal(const QString& column, const Value& value)
{
    return {column, data::Condition::Op::Equal, value};
}

class ShipmentPage : public EditorPage
{
    Q_OBJECT

public:
    ShipmentPage(EditorContext& context, QWidget* parent);

    void clearPage() override;
    void showDeclaration(const store::Declaration& declaration) override;
    void collectDeclaration(store::Declaration& declaration) const override;
    void setViewOnly(bool viewOnly) override;

private:
    // shipment_page.cpp
    QWidget* declarantFrame();
    void fillCombos();
    void showFrames();
    void showTransportFrame(const QString& letter);
    /// The set read again, so that what colleagues have added since shows; while a job is shown, as it was read.
    data::Recordset& fresh(data::Recordset& set) const;
    data::Recordset& fresh(EditorLookup which) const { return fresh(context().lookups[which]); }
    template <typename Control = QWidget>
    Control* control(const QString& name) const
    {
        return findChild<Control*>(name);
    }

    // shipment_page_fields.cpp: what the boxes do as the clerk fills them
    void wireFields();
    void wireSeaCall();
    void showPortDescription(int index);
    void showDestination(const QString& boxName, const QString& labelName);
    void askFreeTradeExemption();
    void showShippingAgent();
    void showDeclarant();
    void pickPort(int index);
    void checkRegistrationNumber(QLineEdit* box);

    // shipment_page_call.cpp: the sea page's ship call number
    void fillFromShipCall();
    void showVesselName();
    void showVesselEntry();
    void saveShipCall();

    std::vector<TransportFrame*> m_frames;
    QLineEdit* txtDeclarant = nullptr;
    ui::PickPicture* ImgDeclarant = nullptr;
    QLabel* lblDeclarant = nullptr;
    QComboBox* cboShipment = nullptr;
    QComboBox* cboOperator = nullptr;
    QLineEdit* txtVesselIDDesc = nullptr;
    QLabel* lblAuthoriseCode = nullptr;
    ui::PictureButton* ButSaveSCN = nullptr;
    QString m_letter;
    bool m_viewOnly = false;
    /// While a job is shown, the final destinations of the pages that are not the job's leave the ASEAN flag alone.
    bool m_showing = false;
};

} // namespace darvolex::declaration
