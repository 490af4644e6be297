#pragma once
// The solution of a task ("Tip"): its document, read-only, in a modal window. Rich text is read
// by our RTF reader; any other text is shown as it is.

#include <QWidget>

class QTextEdit;

class Loesungsfenster : public QWidget {
    Q_OBJECT

public:
    explicit Loesungsfenster(QWidget* eltern = nullptr);

    // Loads the document; false with the reason in `fehler` when it cannot be read.
    bool laden(const QString& pfad, QString& fehler);
    QTextEdit* text() const { return m_text; }

private:
    QTextEdit* m_text = nullptr;
};
