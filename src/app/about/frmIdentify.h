#pragma once
#include "app/surface/Toolkit.h"

#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>

class PictureBox;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;

/// The About window, which also serves as the start-up splash: its credit frame scrolls up
/// from the lower edge, holds for a second and hands over to the main window.
class frmIdentify : public QDialog {
    Q_OBJECT
public:
    explicit frmIdentify(QWidget* parent = nullptr);

    /// Ends the splash early: the next tick, one second from now, hands over. Without a
    /// running timer (the About window) nothing is seen to happen.
    void AbortIntroduction();

    /// Top of the credit frame, in twips; setting it moves the frame.
    float FraIdentifyTop() const { return m_fraTop; }
    void setFraIdentifyTop(float twips);
    /// The window's inner height, in twips.
    float ScaleHeight() const;

    QTimer* EffectTimer() const { return m_effectTimer; }
    QLabel* lblID(int Index) const;

    /// "Total physical memory: T KB" and, after a carriage return, the available memory, both
    /// in kilobytes as designed: the total rounded down, the available memory with its
    /// fraction. In English and Greek both in MB, or GB from one gigabyte on.
    static QString MemoryReport(uint64_t totalBytes, uint64_t availableBytes);
    /// Where the memory status comes from (tests inject fixed byte counts); an empty function
    /// goes back to the operating system's figures.
    static void SetMemoryStatusSource(std::function<Toolkit::MemoryStatus()> source);

    // Handlers.
    void Form_Load();
    void Form_Unload(int& Cancel);
    void EffectTimer_Timer();
    void cmdClose_Click();
    void Form_Click();
    void lblID_Click(int Index);
    void picAuxiliary_Click();
    void Picture2_Click();
    void picLogo_MouseMove();
    void Form_MouseMove();
    void FraIdentify_MouseMove();
    void lblInfo_MouseMove();
    void Picture2_MouseMove();
    void cmdClose_MouseMove();

signals:
    /// The splash has run its course or was closed early: time for the main window. The About
    /// window never sends it.
    void SplashFinished();

public slots:
    void reject() override;

protected:
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildControls();
    /// The scrolling frame: the logo picture and the credit lines on it.
    void buildCredits();
    /// Below the frame: the memory report, the icon, OK and the timer.
    void buildFooter();
    void connectHandlers();

    QFrame* m_fraIdentify = nullptr;
    PictureBox* m_picAuxiliary = nullptr;
    PictureBox* m_picture2 = nullptr;
    std::map<int, QLabel*> m_lblID;
    QLabel* m_lblInfo = nullptr;
    PictureBox* m_picLogo = nullptr;
    QPushButton* m_cmdClose = nullptr;
    QTimer* m_effectTimer = nullptr;
    float m_fraTop = 120;
};
