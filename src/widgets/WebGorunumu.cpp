#include "widgets/WebGorunumu.h"

#include "core/Notices.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QVBoxLayout>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace kv {

namespace {

bool webAdresi(const QUrl& adres)
{
    const QString sema = adres.scheme().toLower();
    return adres.isValid() && !adres.host().isEmpty() &&
           (sema == QLatin1String("http") || sema == QLatin1String("https"));
}

// Left to itself the engine hands a scheme it does not know (mailto:, tel:, one a program
// registered) to the system's opener, which on Windows starts that program. The engine's own
// switch stops those on every road; the check stops the rest that are not web pages. Inner
// frames may also be the blank and inline documents pages build them with.
class TWebSayfasi : public QWebEnginePage
{
public:
    explicit TWebSayfasi(QObject* parent) : QWebEnginePage(parent)
    {
        settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    }

protected:
    bool acceptNavigationRequest(const QUrl& adres, NavigationType, bool anaCerceve) override
    {
        return webAdresi(adres) || (!anaCerceve && (adres == QUrl(QStringLiteral("about:blank")) ||
                                                    adres == QUrl(QStringLiteral("about:srcdoc"))));
    }
};

} // namespace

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
        auto* sayfa = new TWebSayfasi(v);
        v->setPage(sayfa);
        // The program makes no browser windows of its own: a web address asked for in a new one
        // opens in the system's browser, through the same check, and the page shown (a payment
        // under way) stays; any other request is left alone.
        connect(sayfa, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest& istek) {
            if (webAdresi(istek.requestedUrl()) && disAc)
                disAc(istek.requestedUrl());
        });
        m_gorunum = v;
        m_duzen->addWidget(v, 1);
    }
    v->load(adres);
}

} // namespace kv
