#pragma once

#include <QDialog>
#include <QPageLayout>
#include <QString>
#include <functional>
#include <memory>

class QPrinter;
class QPrintPreviewWidget;
class QTextDocument;

namespace kv {

// The paper of a report: A4 portrait with the footer "Sayfa n / N" unless told otherwise.
struct TRaporSayfasi
{
    QPageLayout duzen;
    bool sayfaNumarasi = true;
    static TRaporSayfasi a4();
    static TRaporSayfasi a5Yatay(); // one-page slips, 10 mm margins, no footer
};

// Draws a rich-text report on its pages.
void raporuBas(const QString& html, QPrinter& yazici, bool sayfaNumarasi = true);
// The report as a PDF file; false when the file cannot be written.
bool raporuPdfYaz(const QString& html, const QString& dosya, const TRaporSayfasi& sayfa = TRaporSayfasi::a4());

// A report in a print preview, from which the user prints it or saves it as PDF.
class TfrmRaporOnizleme : public QDialog
{
    Q_OBJECT
public:
    TfrmRaporOnizleme(const QString& baslik, const QString& html, QWidget* parent = nullptr,
                      const TRaporSayfasi& sayfa = TRaporSayfasi::a4());
    ~TfrmRaporOnizleme() override;

    // "PDF olarak kaydet" asks for the file through this; tests answer it.
    std::function<QString(QWidget*, const QString& onerilen)> dosyaSor;
    // Writes the PDF, tells the user the outcome; false when nothing was written.
    bool pdfKaydet(const QString& dosya);

private:
    void yazdir();
    void pdfSor();

    QString m_html;
    QString m_baslik;
    TRaporSayfasi m_sayfa;
    std::unique_ptr<QPrinter> m_yazici; // the preview paints on it but does not own it
    QPrintPreviewWidget* m_onizleme;
};

} // namespace kv
