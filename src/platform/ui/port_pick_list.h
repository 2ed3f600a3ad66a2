#pragma once

#include "platform/ui/pick_list.h"

class QComboBox;

namespace darvolex::ui {

/// The pick list of ports, which the clerk can narrow to one country: a port's code begins with its country's.
class PortPickList : public PickList
{
    Q_OBJECT

public:
    explicit PortPickList(QWidget* parent = nullptr);

    /// The countries to offer, with their "Code" and "Desc1"; the first two columns when those are missing.
    void setCountries(data::Recordset countries);

protected:
    bool keepsCode(const QString& code) const override;

private:
    QComboBox* m_country;
};

} // namespace darvolex::ui
