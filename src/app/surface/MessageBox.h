#pragma once
#include <QString>
#include <functional>

enum class MsgButtons { OK, YesNo };
enum class MsgIcon { None, Critical, Question };
enum class MsgResult { OK, Yes, No };

/// Shows a modal message box and answers which button was pressed. The title is "Nimbulo"
/// unless given.
MsgResult MsgBox(const QString& text, MsgButtons buttons = MsgButtons::OK, MsgIcon icon = MsgIcon::None,
                 const QString& title = QStringLiteral("Nimbulo"));

/// What a message box was asked to show.
struct MsgRequest {
    QString text;
    QString title;
    MsgButtons buttons;
    MsgIcon icon;
};
/// Answers message boxes without a person (tests); an empty function restores the real box.
void SetMsgBoxResponder(std::function<MsgResult(const MsgRequest&)> responder);
