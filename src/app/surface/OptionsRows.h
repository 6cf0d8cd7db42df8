#pragma once
#include <cstdint>
// The parts both options dialogs share: the window, the number boxes and their check, the
// colour rows (caption, swatch and picker button), the Ok / Cancel / "Default values" row,
// their events and what the command buttons do.
#include "app/surface/ColorSwatch.h"
#include "app/surface/CommonDialog.h"
#include "app/surface/ControlEvents.h"
#include "app/surface/Translated.h"

#include <QButtonGroup>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <array>
#include <cstddef>

class TextBox;

/// Gives an options dialog its object name, caption and icon, a fixed dialog border with a close
/// box only, and makes it modal.
void SetUpOptionsWindow(QDialog* dialog, const QString& name, const TrText& caption);

/// The width in twips, at least `designed`, that lets a window manager's title bar show the
/// whole caption of `dialog` beside its icon and close box.
double CaptionRoomTwips(const QWidget* dialog, double designed);

/// A number box in `frame` as the options dialogs build them: white, blue text, "888" until
/// the values are loaded; `limitTyping` keeps typing to 3 characters.
TextBox* BuildNumberBox(QWidget* frame, const QString& name, bool limitTyping);

/// Colours a number box by the check of its number: blue while valid, grey while not;
/// `colourWhileEnabledOnly` leaves a valid but disabled box its colour. Answers `valid`.
bool ShowNumberValidity(TextBox* box, bool valid, bool colourWhileEnabledOnly = false);

/// Where a dialog's colour rows stand in their frame, in twips.
struct ColourRowPlace {
    /// Top of the first row.
    double firstTop;
    /// From one row's top to the next.
    double rowStep;
    /// Left of the captions.
    double captionLeft;
    /// Left of the picker buttons.
    double buttonLeft;
};

/// Builds colour row `index` in `frame`: the caption lblColorSelection(index), the swatch
/// lblCurrentColor(index) 1500 twips in and the small button cmdColorSelection(index) that
/// opens the picker, which joins `group` with the id `index`.
void BuildColourRow(QWidget* frame, int index, const TrText& caption, const ColourRowPlace& at, QButtonGroup* group,
                    QLabel*& label, ColorSwatch*& swatch, QPushButton*& button);

/// Builds the colour rows of `captions` in `frame`, top to bottom; answers the group of their
/// picker buttons, owned by `dialog`.
template <std::size_t N>
QButtonGroup* BuildColourRows(QDialog* dialog, QWidget* frame, const std::array<TrText, N>& captions,
                              const ColourRowPlace& at, std::array<QLabel*, N>& labels,
                              std::array<ColorSwatch*, N>& swatches, std::array<QPushButton*, N>& buttons)
{
    auto* group = new QButtonGroup(dialog);
    for (std::size_t i = 0; i < N; ++i)
        BuildColourRow(frame, int(i), captions[i], at, group, labels[i], swatches[i], buttons[i]);
    return group;
}

/// Builds Ok, Cancel and "Default values" in `dialog` as cmdCommand(0) to cmdCommand(2), Ok the
/// default button, joined to a group by their index, which is answered; the dialog places them.
QButtonGroup* BuildCommandRow(QDialog* dialog, std::array<QPushButton*, 3>& buttons);

/// Connects the colour rows and the command row to the dialog's handlers of the same names: a
/// caption or a swatch clicked answers as its button does, and every part shows its hint.
template <class Dialog, std::size_t N>
void ConnectOptionsRows(Dialog* d, const std::array<QLabel*, N>& captions, const std::array<ColorSwatch*, N>& swatches,
                        const std::array<QPushButton*, N>& buttons, QButtonGroup* colourGroup,
                        const std::array<QPushButton*, 3>& commands, QButtonGroup* commandGroup)
{
    auto* captionEvents = new ControlEvents(d);
    auto* swatchEvents = new ControlEvents(d);
    auto* colourButtonEvents = new ControlEvents(d);
    for (std::size_t i = 0; i < N; ++i) {
        captionEvents->watch(captions[i], int(i));
        swatchEvents->watch(swatches[i], int(i));
        colourButtonEvents->watch(buttons[i], int(i));
    }
    QObject::connect(captionEvents, &ControlEvents::MouseMove, d, &Dialog::lblColorSelection_MouseMove);
    QObject::connect(captionEvents, &ControlEvents::Click, d, &Dialog::lblColorSelection_Click);
    QObject::connect(swatchEvents, &ControlEvents::MouseMove, d, &Dialog::lblCurrentColor_MouseMove);
    QObject::connect(swatchEvents, &ControlEvents::Click, d, &Dialog::lblCurrentColor_Click);
    QObject::connect(colourButtonEvents, &ControlEvents::MouseMove, d, &Dialog::cmdColorSelection_MouseMove);
    QObject::connect(colourGroup, &QButtonGroup::idClicked, d, &Dialog::cmdColorSelection_Click);

    auto* commandEvents = new ControlEvents(d);
    for (int i = 0; i < 3; ++i)
        commandEvents->watch(commands[size_t(i)], i);
    QObject::connect(commandEvents, &ControlEvents::MouseMove, d, &Dialog::cmdCommand_MouseMove);
    QObject::connect(commandGroup, &QButtonGroup::idClicked, d, &Dialog::cmdCommand_Click);
}

/// Opens `picker` for colour row `Index` of `swatches`, whose swatch takes the colour chosen; an
/// index outside the rows does nothing.
template <std::size_t N>
void ChooseRowColour(const std::array<ColorSwatch*, N>& swatches, int Index, CommonDialog& picker)
{
    if (Index < 0 || Index >= int(N))
        return;
    swatches[std::size_t(Index)]->ChooseColor(picker);
}

/// What command button `Index` does: Ok (0) takes the values and closes, Cancel (1) closes
/// without them, "Default values" (2) fills the boxes with the defaults.
template <class Dialog> void AnswerCommand(Dialog* d, int Index)
{
    switch (Index) {
    case 0:
        d->AcceptValues();
        d->accept();
        break;
    case 1: d->reject(); break;
    case 2: d->DefaultValues(); break;
    default: break;
    }
}

/// The status-line hint of the options dialogs' Ok (0), Cancel (1) and Default values (2).
void ShowOptionsButtonHint(int16_t Index);
