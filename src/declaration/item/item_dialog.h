#pragma once

#include "declaration/item/item_variant.h"
#include "declaration/item/item_window.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace darvolex::ui {
class DatePicker;
class MaskedBox;
class PictureButton;
class PickPicture;
} // namespace darvolex::ui

namespace darvolex::declaration::item {

/// The item editor of one opening: one line added (any number with Save & Next) or one stored line changed.
class ItemDialog : public QDialog
{
public:
    ItemDialog(QWidget* parent, EditorContext& context, LineHost& host, const ItemOpening& opening);

    /// At least one line was stored.
    bool stored() const { return m_stored; }

private:
    // Building (item_dialog_layout.cpp)
    void buildControls();
    QWidget* buildUpperPanel();
    QWidget* buildDutyPage();
    QWidget* buildGazettePage();
    QWidget* buildCessPage();
    QWidget* buildItemCodePage();
    QWidget* buildVehiclePage();
    void connectHandlers();

    // Opening, clearing and filling (item_dialog.cpp)
    void openLookups();
    void load();
    void ClearItemFields();
    void LoadItemFields();
    void loadClassification(data::Recordset& item);
    void butSave();
    void butNext();
    void lockForViewing();
    void ShowExtraDesc();

    // Saving and checking (item_save.cpp, item_checks.cpp)
    bool SaveItem();
    bool ValidateItem();
    bool CheckCC();
    bool lineExists() const;
    /// Filters the items to the line being edited; false when it is no longer stored.
    bool showStoredLine();
    void writeItemRow(data::Recordset& item) const;
    void writeItemCodes();
    void writeVehicle();
    void reloadSets();

    // Classification and tariff codes (tariff_entry.cpp)
    void optHSType(int index);
    void EnableHSCode(bool enabled);
    void EnableAHTNCode(bool enabled);
    void EnableSubCode(bool enabled);
    void showSubCode(bool shown);
    void setAhtnLayout(const QString& mask, bool subCodeShown);
    void pdkLookup();
    void lookupPdkIfChosen();
    void ahtnLookup();
    void LoadAHTNRates();
    void subCodeLookup();
    void fillDuty(data::Recordset& row, const QString& calTypeColumn, bool subCodeRow);
    /// The PDK reset also clears the PDK description and the cess page; the AHTN one leaves them.
    void resetDuty(bool pdk);
    void pickHSCode();
    void pickAHTNCode();
    void pickSubCode();

    // Products (product_entry.cpp)
    void productChanged();
    /// False when the product box names no product of the source; nothing is changed then.
    bool traderProduct();
    bool generalProduct();
    void pickGeneralProduct();
    void pickTraderProduct();
    void focusCodeAfterPick();

    // Duty panels (duty_panels.cpp)
    void setMethodPosition(int position);
    void methodSelected();
    void setCessMethodPosition(int position);
    void cessMethodSelected();
    void gazetteSwitched();
    void cessSwitched();
    void zeroCessRates();
    QString GetCalTypeDesc(const QString& code);
    data::Recordset* itemRow();

    // Item codes, vehicle details, units (line_panels.cpp)
    void itemCodeSwitched();
    void itemTypeChanged(int row);
    void pickItemType(int row);
    void vehicleSwitched();
    void pickUnit(QLineEdit* box);

    // Number boxes (number_boxes.cpp)
    void connectNumberBoxes();
    void numberLeft(QLineEdit* box, const QString& pattern);
    void quantityLeft(QLineEdit* box, const QString& message);

    EditorContext& m_context;
    LineHost& m_host;
    const ItemVariant& m_variant;

    bool AddMode;
    QString JobNo;
    QString LineNo;
    bool IsAHTN;
    bool ItemViewOnly;
    std::function<void()> LineStored;
    bool NextMode = false;
    QString TraderCode;
    QString ExtraDesc;
    bool m_stored = false;
    bool m_loadingStoredLine = false;
    /// A product is filling the code boxes: its PDK code is looked up once they are all set.
    bool m_fillingProduct = false;
    /// The PDK code whose gazette values the Gazetted page shows, in add mode.
    QString m_gazetteCode;

    data::Recordset m_items, m_itemCodes, m_spareParts;
    data::Recordset m_products, m_tariff, m_headings, m_ahtnItems, m_units, m_calTypes, m_exemptions, m_traderProducts,
        m_itemTypes;

    // Upper panel
    QGroupBox* m_upper;
    QLineEdit* txtItemNo;
    QLabel* lblLineNo;
    QLineEdit* txtProductID;
    ui::PickPicture* imgProductID;
    ui::PickPicture* imgTraductProduct;
    std::array<QRadioButton*, 2> optHSTypes;
    QFrame* fraPDK;
    QLabel* lblPDK;
    ui::MaskedBox* txtCode;
    ui::PickPicture* imgHSCode;
    QLabel* lblHSCode;
    QLineEdit* txtHSCode;
    QFrame* fraAHTN;
    QLabel* lblAHTNCode;
    ui::MaskedBox* txtAHTNCode;
    ui::PickPicture* imgAHTN;
    QLabel* lblAHTN;
    QLineEdit* txtAHTN;
    QLabel* lblSub;
    QLineEdit* txtSubCode;
    ui::PickPicture* imgSubCode = nullptr;
    QLabel* lblSubCode;
    QLineEdit* txtDesc1;
    QLineEdit* txtDesc2;
    QPushButton* Command1;
    QLineEdit* txtStatQty;
    QLineEdit* txtStatUnit;
    ui::PickPicture* imgStatUnit;
    QLineEdit* txtDeclQty;
    QLineEdit* txtDeclUnit;
    ui::PickPicture* imgDeclUnit;
    QLineEdit* txtAmount;

    QTabWidget* SSTab1;
    // Duty
    QGroupBox* m_dutyFrame;
    QLabel* lblDutyMethod;
    QComboBox* cboMethod;
    QLabel* lblExportDuty;
    QLineEdit* txtExportRateExempted;
    QLabel* lblSpecDuty;
    QLabel* lblSpecDutyUnit;
    QLineEdit* txtSpecRateExempted;
    QCheckBox* chkAVRate;
    // Gazetted
    QCheckBox* chkGazatted;
    QGroupBox* m_gazetteFrame;
    QLineEdit* txtGazettedRate;
    QLineEdit* txtGazettedDuty;
    QLineEdit* txtGazettedValue;
    QLineEdit* txtGazettedUnit;
    QLineEdit* txtGazettedExp;
    // CESS
    QCheckBox* chkWithCess;
    QGroupBox* m_cessFrame;
    QComboBox* cboCessMethod;
    QGroupBox* Frame3;
    QGroupBox* Frame2;
    QLineEdit* txtFlatRate;
    QLineEdit* txtContentRate;
    QLineEdit* txtResearchDuty;
    QLineEdit* txtReplantDuty;
    QLineEdit* txtCESSExp;
    // Item codes
    QCheckBox* chkItemCode;
    QGroupBox* Frame14;
    std::array<QLineEdit*, 5> txtItemType;
    std::array<ui::PickPicture*, 5> imgItemCode;
    std::array<QLabel*, 5> lblItemCode;
    std::array<QLineEdit*, 5> txtHSItemCode;
    // Vehicle details
    QCheckBox* chkSPart;
    QGroupBox* Frame15;
    QLineEdit* txtBrand;
    QLineEdit* txtModel;
    QLineEdit* txtEngineNo;
    QLineEdit* txtChasisNo;
    QLineEdit* txtCC;
    ui::DatePicker* dtManufacturedDate;

    ui::PictureButton* m_save;
    ui::PictureButton* m_cancel;
    ui::PictureButton* m_next;
};

} // namespace darvolex::declaration::item
