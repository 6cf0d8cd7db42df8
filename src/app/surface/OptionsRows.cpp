/*
 * Builds the pieces an options dialog is put together from and leaves connecting their events to
 * the caller. The index of a colour row or a command button is both the suffix of its object name
 * and its id in the button group, so a click handler receives the number the builder used. Number
 * boxes start with a placeholder text and are recoloured as their numbers are checked.
 */
#include "app/surface/OptionsRows.h"

#include "app/surface/FixedDialogFrame.h"
#include "app/surface/StatusLine.h"
#include "app/surface/TextBox.h"
#include "app/surface/Toolkit.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <algorithm>

using Toolkit::IndexedName;
using Toolkit::SetGeometryTwips;

namespace {
const QColor ValidColour(0, 0, 255);
const QColor InvalidColour(100, 100, 100);
// Every part of a colour row is this high, in twips.
constexpr double RowHeight = 285;
} // namespace

void SetUpOptionsWindow(QDialog* dialog, const QString& name, const TrText& caption)
{
    dialog->setObjectName(name);
    Translated::SetWindowTitle(dialog, caption);
    dialog->setWindowIcon(Toolkit::ProgramIcon());
    // CustomizeWindowHint drops the default title bar parts, so just those listed here appear.
    // Changing the flags hides a visible widget, so this belongs before the dialog is shown.
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    dialog->setModal(true);
    FixedDialogFrame::Apply(dialog);
}

double CaptionRoomTwips(const QWidget* dialog, double designed)
{
    // Title bars write in a bold font of about the program's size; the icon, the buttons and
    // the bar's margins take some eight lines' height beside the text.
    QFont bold = dialog->font();
    bold.setBold(true);
    const QFontMetrics m(bold);
    const int pixels = m.horizontalAdvance(dialog->windowTitle()) + 8 * m.height();
    return std::max(designed, Toolkit::TwipsX(pixels));
}

TextBox* BuildNumberBox(QWidget* frame, const QString& name, bool limitTyping)
{
    auto* box = new TextBox(frame);
    box->setObjectName(name);
    QPalette p = box->palette();
    p.setColor(QPalette::Base, Qt::white);
    box->setPalette(p);
    box->setForeColor(ValidColour);
    // Set before the caller has the box to connect to, so the placeholder does not reach the
    // dialog's Change handler.
    box->setText(QStringLiteral("888"));
    if (limitTyping)
        box->setMaxTypedLength(3);
    return box;
}

bool ShowNumberValidity(TextBox* box, bool valid, bool colourWhileEnabledOnly)
{
    // An invalid number turns grey even in a disabled box. With colourWhileEnabledOnly, a disabled
    // box whose number becomes valid keeps its last colour, which may still be that grey.
    if (!valid)
        box->setForeColor(InvalidColour);
    else if (!colourWhileEnabledOnly || box->isEnabled())
        box->setForeColor(ValidColour);
    return valid;
}

void BuildColourRow(QWidget* frame, int index, const TrText& caption, const ColourRowPlace& at, QButtonGroup* group,
                    QLabel*& label, ColorSwatch*& swatch, QPushButton*& button)
{
    // With firstTop 300 and rowStep 400, row 2 starts at 300 + 400 * 2 = 1100.
    const double top = at.firstTop + at.rowStep * index;
    label = new QLabel(frame);
    Translated::SetText(label, caption);
    label->setObjectName(IndexedName("lblColorSelection", index));
    // The caption reaches to a small gap before the swatch.
    constexpr double swatchLeft = 1500;
    SetGeometryTwips(label, at.captionLeft, top, swatchLeft - 60 - at.captionLeft, RowHeight);
    swatch = new ColorSwatch(frame);
    swatch->setObjectName(IndexedName("lblCurrentColor", index));
    SetGeometryTwips(swatch, swatchLeft, top, 1080, RowHeight);
    button = new QPushButton(frame);
    button->setObjectName(IndexedName("cmdColorSelection", index));
    SetGeometryTwips(button, at.buttonLeft, top, RowHeight, RowHeight);
    group->addButton(button, index);
}

QButtonGroup* BuildCommandRow(QDialog* dialog, std::array<QPushButton*, 3>& buttons)
{
    // The macro only marks the texts for translation; they are looked up by the context given to
    // TrText below, so both must name the same one.
    const char* const captions[3] = {QT_TRANSLATE_NOOP("OptionsRows", "Ok"), QT_TRANSLATE_NOOP("OptionsRows", "Cancel"),
                                     QT_TRANSLATE_NOOP("OptionsRows", "Default values")};
    auto* group = new QButtonGroup(dialog);
    for (int i = 0; i < 3; ++i) {
        buttons[size_t(i)] = new QPushButton(dialog);
        Translated::SetText(buttons[size_t(i)], TrText{"OptionsRows", captions[i]});
        buttons[size_t(i)]->setObjectName(IndexedName("cmdCommand", i));
        group->addButton(buttons[size_t(i)], i);
    }
    buttons[0]->setDefault(true);
    return group;
}

void ShowOptionsButtonHint(int16_t Index)
{
    switch (Index) {
    case 0: SetStatusText(QCoreApplication::translate("GlobDef", "Accept parameter values and exit")); break;
    case 1: SetStatusText(QCoreApplication::translate("GlobDef", "Cancel changes and exit")); break;
    case 2: SetStatusText(QCoreApplication::translate("GlobDef", "Default values for all parameters")); break;
    default: SetStatusText(QString()); break;
    }
}
