#pragma once
#include "core/shell/StartPicture.h"

#include <QAbstractButton>
#include <QImage>

/// One large entry of the start page: a card with its picture above, the view's name and one
/// line under it. Space presses it, as any button, and so does Enter. Its text is the view's
/// name; the line is its accessible description.
class StartEntryButton : public QAbstractButton {
    Q_OBJECT
public:
    StartEntryButton(StartPicture::Kind picture, QWidget* parent = nullptr);

    /// The line under the name.
    QString line() const { return m_line; }
    void setLine(const QString& line);

    /// The picture's side and the card's margin, in twips at Normal size.
    static constexpr double PictureSide = 2700, Margin = 150;
    /// The name's and the line's size, in points at Normal size.
    static constexpr double TitlePoints = 13, LinePoints = 10.5;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    QFont titleFont() const;
    QFont lineFont() const;
    const QImage& picture() const;

    StartPicture::Kind m_kind;
    QString m_line;
    // Drawn again when the display size or the screen changes.
    mutable QImage m_picture;
};
