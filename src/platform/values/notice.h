#pragma once

#include <QString>

#include <vector>

// What code without a window tells the clerk: it returns these, and a window shows them.

namespace darvolex {

/// How a window shows a notice.
enum class NoticeIcon { None, Critical, Question, Exclamation, Information };

/// The windows' name for it (ui::inform(text, title, ui::Icon::Exclamation)), which code that only returns its notices
/// may use too without knowing any window.
namespace ui {
using Icon = NoticeIcon;
}

/// One message for the clerk, with the title and icon of its box.
struct Told {
    QString text;
    QString title;
    NoticeIcon icon = NoticeIcon::Information;
};

/// What a piece of work told the clerk, in the order it happened.
using ToldList = std::vector<Told>;

} // namespace darvolex
