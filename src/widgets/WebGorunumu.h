#pragma once

#include <QUrl>
#include <QWidget>

class QVBoxLayout;

namespace kv {

// A page of the program's embedded browser. The web engine is made on the first load, so a
// window that never shows a page never starts it.
class TWebGorunumu : public QWidget
{
    Q_OBJECT
public:
    // gorunumAdi: objectName of the browser view once it exists.
    explicit TWebGorunumu(const QString& gorunumAdi, QWidget* parent = nullptr);

    void yukle(const QUrl& adres);
    // The browser view, nullptr before the first load.
    QWidget* gorunum() const { return m_gorunum; }

private:
    QString m_gorunumAdi;
    QVBoxLayout* m_duzen;
    QWidget* m_gorunum = nullptr;
};

} // namespace kv
