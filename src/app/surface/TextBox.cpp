#include "app/surface/TextBox.h"

#include <QKeyEvent>
#include <QValidator>

namespace {
// Validators judge only what is typed or pasted; setText bypasses them.
class TypedLengthValidator : public QValidator {
public:
    TypedLengthValidator(int max, QObject* parent) : QValidator(parent), m_max(max) {}
    State validate(QString& input, int&) const override { return input.size() <= m_max ? Acceptable : Invalid; }

private:
    int m_max;
};
} // namespace

TextBox::TextBox(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &TextBox::Change);
}

void TextBox::setMaxTypedLength(int n)
{
    m_max = n;
    delete validator();
    setValidator(n > 0 ? new TypedLengthValidator(n, this) : nullptr);
}

void TextBox::setForeColor(const QColor& c)
{
    QPalette p = palette();
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::Disabled, QPalette::Text, c);
    setPalette(p);
}

QColor TextBox::foreColor() const { return palette().color(QPalette::Active, QPalette::Text); }

void TextBox::keyPressEvent(QKeyEvent* e)
{
    // The validator stops typing past the limit only while the text is within it; a longer text
    // put there by the program must not grow further either.
    const bool inserts = (!e->text().isEmpty() && e->text().at(0).isPrint()) || e->matches(QKeySequence::Paste);
    if (m_max > 0 && inserts && text().size() - selectedText().size() >= m_max) {
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}
