#include "widgets/WebGorunumu.h"

#include <QVBoxLayout>
#include <QWebEngineView>

namespace kv {

TWebGorunumu::TWebGorunumu(const QString& gorunumAdi, QWidget* parent) : QWidget(parent), m_gorunumAdi(gorunumAdi)
{
    m_duzen = new QVBoxLayout(this);
    m_duzen->setContentsMargins(0, 0, 0, 0);
}

void TWebGorunumu::yukle(const QUrl& adres)
{
    auto* v = qobject_cast<QWebEngineView*>(m_gorunum);
    if (!v) {
        v = new QWebEngineView(this);
        v->setObjectName(m_gorunumAdi);
        m_gorunum = v;
        m_duzen->addWidget(v, 1);
    }
    v->load(adres);
}

} // namespace kv
