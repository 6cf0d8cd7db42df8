#pragma once
#include <QLineEdit>

/// A one-line text box whose `Change` fires after every change of its text, by the user or the
/// program. The maximum length limits only what the user types or pastes: a text set by the
/// program is never cut.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    QString Text() const { return text(); }
    void setText(const QString& t) { QLineEdit::setText(t); }
    /// Sets the text and raises Change even when the text is already that: a dialog that loads
    /// its values relies on every box being checked.
    void assignText(const QString& t)
    {
        if (t == text())
            emit Change();
        else
            QLineEdit::setText(t);
    }
    /// 0: no limit.
    void setMaxTypedLength(int n);
    int maxTypedLength() const { return m_max; }
    /// The text colour.
    void setForeColor(const QColor& c);
    QColor foreColor() const;

signals:
    void Change();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    int m_max = 0;
};
