#pragma once

#include "platform/values/error.h"
#include "platform/values/notice.h"

#include <QString>

namespace darvolex::declaration::store {

/// What the clerk is told when the store refuses or fails, and where the editor puts the focus.
struct Notice {
    QString text;
    QString title;
    NoticeIcon icon = NoticeIcon::Information;
    /// Object name of the box to focus and mark, or empty.
    QString focus;
    /// Tab page to bring forward, or -1.
    int page = -1;
};

/// An entry that the store will not write; nothing has been written.
class Refusal : public Error
{
public:
    explicit Refusal(Notice notice)
        : Error(notice.text, "Darvolex")
        , m_notice(std::move(notice))
    {
    }
    const Notice& notice() const { return m_notice; }

private:
    Notice m_notice;
};

inline const char* kModuleTitle = "V2 Orad Arura";
inline const QString kAutoNo = QStringLiteral("<Auto No>");

} // namespace darvolex::declaration::store
