/*
 * Renders an HTML report onto pages for on-screen preview, printing and PDF output. raporuBas lays
 * the text out on the printer's paintable area, keeps a footer strip free when page numbers are
 * wanted and draws each page slice on its own sheet. raporuPdfYaz, the preview, and the dialog's
 * print and PDF actions all draw through it with the page layout and footer setting of a
 * TRaporSayfasi. The dialog owns the preview's printer and must delete the preview first.
 */
#include "account/ui/frmRaporOnizleme.h"

#include "widgets/DosyaDialogu.h"
#include "core/Notices.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QTextDocument>
#include <QVBoxLayout>

namespace kv {

namespace {

} // namespace

// A4 portrait with 12 mm margins on every side and the page-number footer on.
TRaporSayfasi TRaporSayfasi::a4()
{
    return {QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(12, 12, 12, 12),
                        QPageLayout::Millimeter),
            true};
}

TRaporSayfasi TRaporSayfasi::a5Yatay()
{
    return {QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                        QPageLayout::Millimeter),
            false};
}

void raporuBas(const QString& html, QPrinter& yazici, bool sayfaNumarasi)
{
    QPainter p;
    // If the painter cannot start on the printer, nothing is drawn and the function returns
    // without touching any page.
    if (!p.begin(&yazici))
        return;
    QTextDocument doc;
    // Laying the text out against the printer makes font sizes and page breaks follow the
    // printer's resolution rather than the screen's.
    doc.documentLayout()->setPaintDevice(&yazici);
    QFont yazi = doc.defaultFont();
    yazi.setPointSizeF(9);
    doc.setDefaultFont(yazi);
    doc.setHtml(html);

    // The paintable rectangle at the printer's resolution, with the margins already excluded,
    // moved to the origin.
    const QRectF alan(QPointF(0, 0), yazici.pageLayout().paintRectPixels(yazici.resolution()).size());
    const QFontMetricsF olcu(yazi, &yazici);
    // Two text lines are kept free at the foot; e.g. with a 100 px line and a 3000 px tall area
    // the text gets 2800 px and the number sits in the last 100 px.
    const qreal altlik = sayfaNumarasi ? olcu.height() * 2 : 0;
    const QSizeF sayfa(alan.width(), alan.height() - altlik);
    doc.setPageSize(sayfa);
    const int sayfaSayisi = doc.pageCount();
    for (int i = 0; i < sayfaSayisi; ++i) {
        // A new sheet comes before every page but the first, so no blank sheet leads the output.
        if (i > 0)
            yazici.newPage();
        p.save();
        // Shifting up by i page heights puts slice i at the top of the sheet; e.g. i = 2 with 2800
        // px pages draws document y 5600–8400 at y 0.
        p.translate(0, -i * sayfa.height());
        doc.drawContents(&p, QRectF(QPointF(0, i * sayfa.height()), sayfa));
        p.restore();
        if (!sayfaNumarasi)
            continue;
        p.setFont(yazi);
        // The number is right-aligned in the last line of the footer strip, as "Sayfa 2 / 5".
        p.drawText(QRectF(0, alan.height() - olcu.height(), alan.width(), olcu.height()), Qt::AlignRight,
                   QObject::tr("Sayfa %1 / %2").arg(i + 1).arg(sayfaSayisi));
    }
    p.end();
}

bool raporuPdfYaz(const QString& html, const QString& dosya, const TRaporSayfasi& sayfa)
{
    QPrinter yazici(QPrinter::HighResolution);
    yazici.setOutputFormat(QPrinter::PdfFormat);
    yazici.setOutputFileName(dosya);
    yazici.setPageLayout(sayfa.duzen);
    raporuBas(html, yazici, sayfa.sayfaNumarasi);
    const QFileInfo f(dosya);
    // Success is judged afterwards by a non-empty file at the path.
    return f.exists() && f.size() > 0;
}

TfrmRaporOnizleme::TfrmRaporOnizleme(const QString& baslik, const QString& html, QWidget* parent,
                                     const TRaporSayfasi& sayfa)
    : QDialog(parent), m_html(html), m_baslik(baslik), m_sayfa(sayfa)
{
    setObjectName(QStringLiteral("frmRaporOnizleme"));
    setWindowTitle(baslik);
    resize(900, 1000);

    auto* kok = new QVBoxLayout(this);
    auto* dugmeler = new QHBoxLayout;
    auto* yazdirBtn = new QPushButton(tr("Yazdır"), this);
    yazdirBtn->setObjectName(QStringLiteral("btnYazdir"));
    auto* pdfBtn = new QPushButton(tr("PDF olarak kaydet"), this);
    pdfBtn->setObjectName(QStringLiteral("btnPdfKaydet"));
    auto* kapatBtn = new QPushButton(tr("Kapat"), this);
    kapatBtn->setObjectName(QStringLiteral("btnKapat"));
    dugmeler->addWidget(yazdirBtn);
    dugmeler->addWidget(pdfBtn);
    dugmeler->addStretch();
    dugmeler->addWidget(kapatBtn);
    kok->addLayout(dugmeler);

    // Held by unique_ptr; the preview only paints on it.
    m_yazici = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_yazici->setPageLayout(m_sayfa.duzen);
    m_onizleme = new QPrintPreviewWidget(m_yazici.get(), this);
    m_onizleme->setObjectName(QStringLiteral("onizleme"));
    // The preview asks for its pages through this, drawn from the same HTML and footer setting as
    // printing and PDF.
    connect(m_onizleme, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* p) { raporuBas(m_html, *p, m_sayfa.sayfaNumarasi); });
    kok->addWidget(m_onizleme, 1);

    connect(yazdirBtn, &QPushButton::clicked, this, &TfrmRaporOnizleme::yazdir);
    connect(pdfBtn, &QPushButton::clicked, this, &TfrmRaporOnizleme::pdfSor);
    connect(kapatBtn, &QPushButton::clicked, this, &QDialog::accept);
    // Ctrl+S saves as PDF and the platform's print key prints.
    auto* pdfKisayol = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    connect(pdfKisayol, &QShortcut::activated, this, &TfrmRaporOnizleme::pdfSor);
    auto* yazKisayol = new QShortcut(QKeySequence::Print, this);
    connect(yazKisayol, &QShortcut::activated, this, &TfrmRaporOnizleme::yazdir);
    pdfBtn->setFocus();

    dosyaSor = [](QWidget* ust, const QString& onerilen) {
        // The save dialog is given only the file name of the suggested path.
        return kaydedilecekDosya(ust, QStringLiteral("RaporPdf"), tr("PDF olarak kaydet"), QFileInfo(onerilen).fileName(),
                                 tr("PDF (*.pdf)"), QStringLiteral("pdf"));
    };
}

TfrmRaporOnizleme::~TfrmRaporOnizleme()
{
    // Done in the body so the preview goes before m_yazici is destroyed; as a child it would
    // otherwise be deleted only by QDialog, after its printer was gone.
    delete m_onizleme; // before its printer
}

void TfrmRaporOnizleme::yazdir()
{
    // A fresh printer with the report's layout, so choices made in the print dialog do not change
    // the preview's printer.
    QPrinter yazici(QPrinter::HighResolution);
    yazici.setPageLayout(m_sayfa.duzen);
    QPrintDialog d(&yazici, this);
    if (d.exec() == QDialog::Accepted)
        raporuBas(m_html, yazici, m_sayfa.sayfaNumarasi);
}

void TfrmRaporOnizleme::pdfSor()
{
    const QString klasor = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The suggestion is the report title plus ".pdf" in the user's documents folder.
    QString dosya = dosyaSor(this, QDir(klasor).filePath(m_baslik + QStringLiteral(".pdf")));
    if (dosya.isEmpty())
        return;
    // The check ignores case, so "Rapor.PDF" is kept as it is; "Rapor" becomes "Rapor.pdf".
    if (!dosya.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        dosya += QStringLiteral(".pdf");
    // The outcome is reported to the user inside pdfKaydet.
    pdfKaydet(dosya);
}

bool TfrmRaporOnizleme::pdfKaydet(const QString& dosya)
{
    if (!raporuPdfYaz(m_html, dosya, m_sayfa)) {
        MesajGoster(tr("PDF dosyası yazılamadı: %1").arg(QDir::toNativeSeparators(dosya)), mtUyari);
        return false;
    }
    MesajGoster(tr("PDF dosyası kaydedildi: %1").arg(QDir::toNativeSeparators(dosya)), mtOlumlu);
    return true;
}

} // namespace kv
