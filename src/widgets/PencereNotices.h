#pragma once

#include "core/Notices.h"

#include <QPointer>
#include <memory>

class QWidget;

namespace kv {

class TfrmPreloader;

// The notice service of the running program: each notice and question is a fresh modal window
// centred on the main window; the please-wait window is kept for the whole run.
class TPencereNotices final : public INoticeService
{
  public:
    TPencereNotices();
    ~TPencereNotices() override;

    void setAnaPencere(QWidget* pencere) { m_ana = pencere; }

    void mesajGoster(const QString& text, int kind) override;
    bool onayAl(const QString& text) override;
    void beklemeGoster() override;
    void beklemeGizle() override;

    TfrmPreloader* preloader() const { return m_preloader.get(); }

  private:
    QPointer<QWidget> m_ana;
    std::unique_ptr<TfrmPreloader> m_preloader;
};

} // namespace kv
