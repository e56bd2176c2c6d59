#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

class QPrinter;
class QPrintPreviewWidget;
class QTextDocument;

namespace kv {

// Draws a rich-text report on A4 pages with the footer "Sayfa n / N".
void raporuBas(const QString& html, QPrinter& yazici);
// The report as a PDF file; false when the file cannot be written.
bool raporuPdfYaz(const QString& html, const QString& dosya);

// A report in a print preview, from which the user prints it or saves it as PDF.
class TfrmRaporOnizleme : public QDialog
{
    Q_OBJECT
public:
    TfrmRaporOnizleme(const QString& baslik, const QString& html, QWidget* parent = nullptr);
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
    std::unique_ptr<QPrinter> m_yazici; // the preview paints on it but does not own it
    QPrintPreviewWidget* m_onizleme;
};

} // namespace kv
