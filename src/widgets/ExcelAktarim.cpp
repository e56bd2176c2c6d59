/*
 * Exports a Qt item model to an .xlsx file through libxlsxwriter and wraps that export in the
 * steps the user sees. SaveToExcel picks a cell kind and number format for each chosen column with
 * kolonBicimi. It writes a bold caption row and then the data rows beneath it, and finally moves a
 * temporary file onto the chosen name. aktar asks for the file name, runs SaveToExcel under a
 * modal progress dialog whose cancel button answers the progress callback, and reports the
 * outcome. gridiExceleAktar and TExcelAktarimServisi::excelAktar only choose the columns before
 * calling aktar.
 */
#include "widgets/ExcelAktarim.h"

#include "widgets/DosyaDialogu.h"
#include "core/Notices.h"
#include "db/SirketBaglanti.h"
#include "widgets/ListeModel.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QProgressDialog>
#include <QTableView>
#include <xlsxwriter.h>

#include <memory>

namespace kv {

namespace {

enum class THucre { Metin, Sayi, Tarih };

struct TKolonBicimi
{
    THucre tur = THucre::Metin;
    // Made by workbook_add_format and owned by the workbook. nullptr leaves the cell with no
    // number format.
    lxw_format* bicim = nullptr;
};

// How a column is written: from the list model's descriptors, else from the values' type.
TKolonBicimi kolonBicimi(lxw_workbook* kitap, const QAbstractItemModel& model, int kolon)
{
    TKolonBicimi b;
    // A model that answers BicimRol (TListeModel does) decides the column fully in this branch.
    // Any other model falls through to the value check below.
    const QVariant tanim = model.headerData(kolon, Qt::Horizontal, TListeModel::BicimRol);
    if (tanim.isValid()) {
        switch (TBicim(tanim.toInt())) {
        case TBicim::Tamsayi:
            b.tur = THucre::Sayi;
            b.bicim = workbook_add_format(kitap);
            format_set_num_format(b.bicim, "#,##0");
            break;
        case TBicim::Ondalik: {
            b.tur = THucre::Sayi;
            b.bicim = workbook_add_format(kitap);
            const int ondalik = model.headerData(kolon, Qt::Horizontal, TListeModel::OndalikRol).toInt();
            // For example, ondalik 2 gives "#,##0.00", while 0 or a negative count gives "#,##0".
            const QByteArray f = ondalik > 0 ? "#,##0." + QByteArray(ondalik, '0') : QByteArray("#,##0");
            format_set_num_format(b.bicim, f.constData());
            break;
        }
        case TBicim::Tarih:
        case TBicim::TarihSaat:
            b.tur = THucre::Tarih;
            b.bicim = workbook_add_format(kitap);
            format_set_num_format(b.bicim, TBicim(tanim.toInt()) == TBicim::Tarih ? "dd.mm.yyyy" : "dd.mm.yyyy hh:mm");
            break;
        case TBicim::Metin:
            break;
        }
        return b;
    }
    // Only the first non-null value is looked at: the loop breaks after it whatever its type, so a
    // column whose first value is text stays Metin. Numbers found this way get no format, and
    // dates get a date-only format even when they carry a time.
    for (int r = 0; r < model.rowCount(); ++r) {
        const QVariant v = model.data(model.index(r, kolon), Qt::EditRole);
        if (v.isNull())
            continue;
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
            b.tur = THucre::Sayi;
            break;
        case QMetaType::QDate:
        case QMetaType::QDateTime:
            b.tur = THucre::Tarih;
            b.bicim = workbook_add_format(kitap);
            format_set_num_format(b.bicim, "dd.mm.yyyy");
            break;
        default:
            break;
        }
        break;
    }
    return b;
}

lxw_datetime excelTarihi(const QDateTime& t)
{
    // Seconds are taken whole, so any milliseconds of the value are dropped.
    return lxw_datetime{t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute(),
                        double(t.time().second())};
}

struct TKitapSilici
{
    // Lets the unique_ptr close, and so free, the workbook on any early return.
    void operator()(lxw_workbook* k) const
    {
        if (k)
            workbook_close(k);
    }
};

} // namespace

bool SaveToExcel(const QAbstractItemModel& model, const QList<int>& kolonlar, const QString& dosya,
                 const std::function<bool(int, int)>& ilerleme, QString* hata)
{
    const auto basarisiz = [&](const QString& neden) {
        if (hata)
            *hata = neden;
        return false;
    };
    // Written beside the target and renamed at the end: a failed export never leaves half a file
    // under the name the user chose, nor destroys the file it replaces.
    const QString gecici = dosya + QStringLiteral(".yaziliyor");
    // In constant_memory mode libxlsxwriter writes each row out as it goes, so rows must be
    // written top to bottom; the row loop below keeps that order.
    lxw_workbook_options secenek{};
    secenek.constant_memory = LXW_TRUE;
    const QByteArray geciciKlasor = QDir::tempPath().toLocal8Bit();
    // tmpdir points into geciciKlasor, which is declared before kitap, so the buffer is destroyed
    // after the workbook.
    secenek.tmpdir = const_cast<char*>(geciciKlasor.constData());
    const QByteArray yol = QFile::encodeName(gecici);
    // The workbook is created at the temporary path; dosya itself is not touched until the final
    // rename.
    std::unique_ptr<lxw_workbook, TKitapSilici> kitap(workbook_new_opt(yol.constData(), &secenek));
    if (!kitap)
        return basarisiz(QObject::tr("Dosya oluşturulamadı: %1").arg(dosya));
    lxw_worksheet* sayfa = workbook_add_worksheet(kitap.get(), nullptr);
    lxw_format* baslik = workbook_add_format(kitap.get());
    format_set_bold(baslik);

    QList<TKolonBicimi> bicimler;
    for (int c = 0; c < kolonlar.size(); ++c) {
        // Formats are decided once per exported column. bicimler is indexed by export position c,
        // not by model column.
        bicimler << kolonBicimi(kitap.get(), model, kolonlar.at(c));
        const QByteArray b = model.headerData(kolonlar.at(c), Qt::Horizontal).toString().toUtf8();
        worksheet_write_string(sayfa, 0, lxw_col_t(c), b.constData(), baslik);
    }
    const int toplam = model.rowCount();
    for (int r = 0; r < toplam; ++r) {
        // The callback is asked at rows 0, 200, 400 and so on. With 450 rows it runs three times,
        // the last at 400, and it is never called with r equal to toplam. A false answer closes
        // the workbook, deletes the temporary file and returns with the cancel message.
        if (ilerleme && r % 200 == 0 && !ilerleme(r, toplam)) {
            kitap.reset();
            QFile::remove(gecici);
            if (hata)
                *hata = QObject::tr("Aktarım iptal edildi.");
            return false;
        }
        for (int c = 0; c < kolonlar.size(); ++c) {
            const QModelIndex i = model.index(r, kolonlar.at(c));
            const QVariant v = model.data(i, Qt::EditRole);
            if (v.isNull())
                continue;
            // Data starts at row 1 because row 0 holds the captions.
            const lxw_row_t satir = lxw_row_t(r + 1);
            const lxw_col_t kolon = lxw_col_t(c);
            const TKolonBicimi& b = bicimler.at(c);
            bool sayiMi = false;
            const double d = v.toDouble(&sayiMi);
            // In a Sayi column, a value that does not convert to a number falls through to the
            // text cell.
            if (b.tur == THucre::Sayi && sayiMi) {
                worksheet_write_number(sayfa, satir, kolon, d, b.bicim);
                continue;
            }
            if (b.tur == THucre::Tarih) {
                // A value that is not already a QDate or QDateTime is read through a one-cell
                // TSonuc's dateTime. An invalid result falls through to the text cell below.
                const QDateTime t = v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate
                                        ? v.toDateTime()
                                        : TSonuc({QStringLiteral("x")}, {{v}}).dateTime(0, QStringLiteral("x"));
                if (t.isValid()) {
                    lxw_datetime x = excelTarihi(t);
                    worksheet_write_datetime(sayfa, satir, kolon, &x, b.bicim);
                    continue;
                }
            }
            // Text is always a string cell: "=1+1" stays the text the grid showed.
            const QByteArray m = model.data(i, Qt::DisplayRole).toString().toUtf8();
            // Text cells are written without a format, so they keep the sheet's default style.
            worksheet_write_string(sayfa, satir, kolon, m.constData(), nullptr);
        }
    }
    // release() hands the workbook to workbook_close directly so its error code can be checked.
    // The deleter is then left holding nothing.
    const lxw_error sonuc = workbook_close(kitap.release());
    if (sonuc != LXW_NO_ERROR) {
        QFile::remove(gecici);
        return basarisiz(QObject::tr("Dosya yazılamadı: %1 (%2)").arg(dosya, QString::fromUtf8(lxw_strerror(sonuc))));
    }
    // QFile::rename does not overwrite an existing file, so whatever is at dosya is removed first.
    QFile::remove(dosya);
    if (!QFile::rename(gecici, dosya)) {
        QFile::remove(gecici);
        return basarisiz(QObject::tr("Dosya yazılamadı: %1").arg(dosya));
    }
    return true;
}

QString excelDosyasiSor(QWidget* ust, const QString& varsayilanAd)
{
    // Passes the dialog key "ExcelAktar", the xlsx filter and the default suffix "xlsx" on to
    // kaydedilecekDosya.
    return kaydedilecekDosya(ust, QStringLiteral("ExcelAktar"), QObject::tr("Excel'e Aktar"), varsayilanAd,
                             QObject::tr("Excel (*.xlsx)"), QStringLiteral("xlsx"));
}

namespace {

void aktar(QWidget* ust, const QAbstractItemModel& model, const QList<int>& kolonlar, const QString& varsayilanAd)
{
    const QString dosya = excelDosyasiSor(ust, varsayilanAd);
    if (dosya.isEmpty())
        return;
    // The dialog's range is 0 to the row count, which matches the yazilan values the callback
    // passes to setValue.
    QProgressDialog ilerleme(QObject::tr("Excel'e aktarılıyor..."), QObject::tr("İptal"), 0, model.rowCount(), ust);
    ilerleme.setObjectName(QStringLiteral("frmAktarimIlerleme"));
    ilerleme.setWindowModality(Qt::WindowModal);
    // The window appears only if the export runs past 500 ms, so small grids export without it
    // flashing up.
    ilerleme.setMinimumDuration(500);
    QString hata;
    const bool tamam = SaveToExcel(model, kolonlar, dosya,
                                   [&](int yazilan, int) {
                                       ilerleme.setValue(yazilan);
                                       // Processing events here is what lets the cancel button be
                                       // clicked while SaveToExcel holds the thread.
                                       QApplication::processEvents();
                                       return !ilerleme.wasCanceled();
                                   },
                                   &hata);
    // Closes the dialog before any message, whether the export succeeded, failed or was cancelled.
    ilerleme.reset();
    if (tamam)
        MesajGoster(QObject::tr("Aktarım tamamlandı: %1").arg(QDir::toNativeSeparators(dosya)), mtOlumlu);
    else
        MesajGoster(hata, mtDikkat);
}

} // namespace

QList<int> gorunurKolonlar(const QTableView* grid)
{
    QList<int> kolonlar;
    const QHeaderView* h = grid->horizontalHeader();
    for (int v = 0; v < h->count(); ++v) {
        // Walks visual positions so the export follows the order the user arranged. For example,
        // with model column 3 dragged to the front, visual 0 maps to logical 3, which then comes
        // first in the list.
        const int mantiksal = h->logicalIndex(v);
        if (!h->isSectionHidden(mantiksal))
            kolonlar << mantiksal;
    }
    return kolonlar;
}

void gridiExceleAktar(QTableView* grid, const QString& varsayilanAd)
{
    if (!grid || !grid->model())
        return;
    aktar(grid, *grid->model(), gorunurKolonlar(grid), varsayilanAd);
}

void TExcelAktarimServisi::excelAktar(const QAbstractItemModel& model, const QString& varsayilanAd,
                                      const QList<int>& secilen)
{
    // An empty selection means every model column, 0 to columnCount()-1, in model order.
    QList<int> kolonlar = secilen;
    if (kolonlar.isEmpty())
        for (int c = 0; c < model.columnCount(); ++c)
            kolonlar << c;
    aktar(m_ust, model, kolonlar, varsayilanAd);
}

} // namespace kv
