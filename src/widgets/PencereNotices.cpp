/*
 * Notices and questions run as modal dialogs parented to the main window, and the please-wait
 * window made once here is hidden before each one so it never covers it.
 */
#include "widgets/PencereNotices.h"

#include "widgets/frmPreloader.h"
#include "widgets/frmSorgu.h"
#include "widgets/frmUyari.h"

namespace kv {

TPencereNotices::TPencereNotices() : m_preloader(std::make_unique<TfrmPreloader>()) {}

TPencereNotices::~TPencereNotices() = default;

void TPencereNotices::mesajGoster(const QString& text, int kind)
{
    m_preloader->hide(); // never over a notice
    TfrmUyari w(text, kind, m_ana);
    w.exec();
}

bool TPencereNotices::onayAl(const QString& text)
{
    m_preloader->hide(); // never over a question
    TfrmSorgu w(text, m_ana);
    // Only Accepted counts as yes; closing the window any other way gives false.
    return w.exec() == QDialog::Accepted;
}

void TPencereNotices::beklemeGoster()
{
    m_preloader->goster();
}

void TPencereNotices::beklemeGizle()
{
    m_preloader->hide();
}

} // namespace kv
