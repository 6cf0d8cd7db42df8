#pragma once
#include "app/surface/CommonDialog.h"

#include <QDialog>
#include <array>
#include <cstdint>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class ColorSwatch;
class PictureBox;
class TextBox;

/// Rows and columns of the Introduction's molecule lattice and the colours of the two kinds of
/// molecule. Reads the parameter store when it opens and writes it only on Ok.
class frmLGOptions : public QDialog {
    Q_OBJECT
public:
    explicit frmLGOptions(QWidget* parent = nullptr);

    /// `RowsInvalid` while the rows are invalid, `ColumnsInvalid` while the columns are.
    int16_t InvalidFields() const { return m_InvalidFields; }

    void Form_Load();
    void LoadValues();
    void AcceptValues();
    void DefaultValues();
    /// The bits of `InvalidFields`: the rows' box and the columns' box hold no valid number.
    enum InvalidField : int16_t { RowsInvalid = 1, ColumnsInvalid = 4 };
    /// Records whether the box of `field` is valid and enables Ok when none is invalid.
    void SetFieldValidity(InvalidField field, bool valid);

    void txtNoOfRows_Change();
    void txtNoOfColumns_Change();
    void cmdCommand_Click(int Index);
    void cmdColorSelection_Click(int Index);
    void lblColorSelection_Click(int Index);
    void lblCurrentColor_Click(int Index);

    void lblTitle_MouseMove(int Index);
    void txtNoOfRows_MouseMove();
    void txtNoOfColumns_MouseMove();
    void lblColorSelection_MouseMove(int Index);
    void cmdColorSelection_MouseMove(int Index);
    void lblCurrentColor_MouseMove(int Index);
    void cmdCommand_MouseMove(int Index);

private:
    void buildControls();
    void connectHandlers();
    /// Places the buttons, the frame and the window height; `compact` lifts the buttons.
    void layOut(bool compact);
    void validate(TextBox* box, InvalidField field, int16_t maximum);

    int16_t m_InvalidFields = 0;
    /// The window's inner width, in twips: the design's, or what the caption needs.
    double m_clientWidth = 0;
    CommonDialog CMDColors;

    QGroupBox* fraOptions = nullptr;
    std::array<QLabel*, 2> lblTitle{};
    TextBox* txtNoOfRows = nullptr;
    TextBox* txtNoOfColumns = nullptr;
    /// The numbers each box takes, written beside it.
    std::array<QLabel*, 2> lblRange{};
    std::array<QLabel*, 2> lblColorSelection{};
    std::array<ColorSwatch*, 2> lblCurrentColor{};
    std::array<QPushButton*, 2> cmdColorSelection{};
    PictureBox* chk3DLiquidSurface = nullptr;
    std::array<QPushButton*, 3> cmdCommand{};
    QButtonGroup* m_commandGroup = nullptr;
    QButtonGroup* m_colorButtonGroup = nullptr;
};
