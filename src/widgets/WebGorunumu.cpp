#include "widgets/WebGorunumu.h"

#include "core/Notices.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QVBoxLayout>
#include <QWebEngineView>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace kv {

QString gomuluTarayiciEngeli()
{
#if defined(Q_OS_UNIX)
    if (::geteuid() != 0)
        return {};
    if (qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX") ||
        qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").contains("--no-sandbox") ||
        QCoreApplication::arguments().contains(QStringLiteral("--no-sandbox")))
        return {};
    return QCoreApplication::translate("kv::TWebGorunumu",
                                       "Program yönetici (root) hesabıyla çalıştığı için programın içindeki tarayıcı "
                                       "açılamıyor; sayfa sisteminizin tarayıcısında açıldı.");
#else
    return {};
#endif
}

TWebGorunumu::TWebGorunumu(const QString& gorunumAdi, QWidget* parent) : QWidget(parent), m_gorunumAdi(gorunumAdi)
{
    m_duzen = new QVBoxLayout(this);
    m_duzen->setContentsMargins(0, 0, 0, 0);
    disAc = [](const QUrl& adres) { QDesktopServices::openUrl(adres); };
}

void TWebGorunumu::yukle(const QUrl& adres)
{
    auto* v = qobject_cast<QWebEngineView*>(m_gorunum);
    if (!v) {
        // Starting the engine where it cannot run would end the program: the system's browser
        // shows the page instead.
        if (const QString neden = engel ? engel() : QString(); !neden.isEmpty()) {
            if (!m_disarida) {
                m_disarida = new QLabel(this);
                m_disarida->setObjectName(m_gorunumAdi + QStringLiteral("Disarida"));
                m_disarida->setTextFormat(Qt::PlainText);
                m_disarida->setWordWrap(true);
                m_disarida->setAlignment(Qt::AlignCenter);
                m_duzen->addWidget(m_disarida, 1);
            }
            m_disarida->show();
            m_disarida->setText(neden);
            if (disAc)
                disAc(adres);
            MesajGoster(neden, mtDikkat);
            return;
        }
        v = new QWebEngineView(this);
        v->setObjectName(m_gorunumAdi);
        m_gorunum = v;
        m_duzen->addWidget(v, 1);
    }
    v->load(adres);
}

} // namespace kv
