/*
 * Checks a database file without changing it: plain file-system tests come first (present, a
 * regular file, not empty), then a read-only URI connection runs the engine's quick check and
 * looks for the kv_sema table. Each failure ends in reddet, which throws TVeritabaniHata carrying
 * the problem, the path in native separators, advice and a closing line. motorHatasi picks the
 * problem and advice from an engine result code. The connection and statements are held by
 * unique_ptr deleters, so each throw releases them.
 */
#include "db/sqlite/DosyaDenetimi.h"

#include "core/KervanError.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <sqlite3.h>

#include <memory>

namespace kv {

namespace {

const QString kKapaniyor = QStringLiteral("\nDosyaya dokunulmadı; program kapatılıyor.");

[[noreturn]] void reddet(const QString& sorun, const QString& dosya, const QString& oneri)
{
    throw TVeritabaniHata(sorun + QStringLiteral(": ") + QDir::toNativeSeparators(dosya) + QLatin1Char('\n') +
                          oneri + kKapaniyor);
}

[[noreturn]] void motorHatasi(int kod, const QString& dosya)
{
    // Extended result codes, switched on below, keep the primary code in the low byte:
    // SQLITE_IOERR_READ, 266, masks to 10, SQLITE_IOERR, and so takes the default text.
    switch (kod & 0xff) {
    case SQLITE_NOTADB:
        reddet(QStringLiteral("Dosya bir veritabanı değil"), dosya,
               QStringLiteral("Dosya başka bir dosyayla değiştirilmiş olabilir; doğru dosyayı ya da son yedeği "
                              "geri yükleyin."));
    case SQLITE_CORRUPT:
        reddet(QStringLiteral("Veritabanı dosyası bozuk"), dosya,
               QStringLiteral("Son yedeği geri yükleyin ya da destek hattını arayın; bozuk dosyayı saklayın."));
    default:
        reddet(QStringLiteral("Veritabanı dosyası açılamadı"), dosya,
               QStringLiteral("Dosyanın izinlerini ve bulunduğu diskin ya da paylaşımın erişilebilir olduğunu "
                              "denetleyin."));
    }
}

// Deleter for the connection; sqlite3_open_v2 can hand back a handle even when it fails, so the
// handle is owned before the result is tested.
struct TKapat
{
    void operator()(sqlite3* h) const { sqlite3_close_v2(h); }
};

} // namespace

void GomuluDosyaDenetle(const QString& dosya)
{
    const QFileInfo fi(dosya);
    if (!fi.exists()) {
        // Tested only when the database itself is missing, so a lone -wal file gets its own advice
        // instead of the plain not-found text.
        if (QFileInfo::exists(dosya + QStringLiteral("-wal")))
            reddet(QStringLiteral("Veritabanı dosyası yok, yalnızca yarım kalmış günlüğü (-wal) duruyor"), dosya,
                   QStringLiteral("Ana dosyayı son yedekten aynı yere geri yükleyin; günlük dosyasını silmeyin ve "
                                  "yeni bir dosyanın yanına taşımayın."));
        reddet(QStringLiteral("Veritabanı dosyası bulunamadı"), dosya,
               QStringLiteral("Ayarlar.ini içindeki VeritabaniDosyasi yolunu ve paylaşılan klasörün bağlı "
                              "olduğunu denetleyin."));
    }
    if (!fi.isFile())
        motorHatasi(SQLITE_CANTOPEN, dosya);
    // A zero-byte file would open as an empty database and pass the quick check, so it gets its
    // own message here.
    if (fi.size() == 0)
        reddet(QStringLiteral("Veritabanı dosyası boş (0 bayt)"), dosya,
               QStringLiteral("Dosya yarım kopyalanmış ya da silinip yeniden oluşturulmuş olabilir; son yedeği "
                              "geri yükleyin."));

    // Read only: a damaged file must stay as it is for whoever looks at it next.
    const QByteArray uri = QUrl::fromLocalFile(fi.absoluteFilePath()).toEncoded() + "?mode=ro";
    sqlite3* ham = nullptr;
    const int ac = sqlite3_open_v2(uri.constData(), &ham, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    std::unique_ptr<sqlite3, TKapat> h(ham);
    if (ac != SQLITE_OK)
        motorHatasi(ac, dosya);
    sqlite3_extended_result_codes(h.get(), 1);

    sqlite3_stmt* ham_st = nullptr;
    int kod = sqlite3_prepare_v2(h.get(), "PRAGMA quick_check", -1, &ham_st, nullptr);
    // Declared after h, so on every exit the statement is finalized before the connection is
    // closed.
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> st(ham_st, sqlite3_finalize);
    if (kod != SQLITE_OK)
        motorHatasi(kod, dosya);
    kod = sqlite3_step(st.get());
    if (kod != SQLITE_ROW)
        motorHatasi(kod, dosya);
    const auto* ilk = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0));
    // A sound file yields the single row "ok"; any other first row, or a NULL, is reported as
    // corruption.
    if (!ilk || qstrcmp(ilk, "ok") != 0)
        motorHatasi(SQLITE_CORRUPT, dosya);

    // Sound, but another program's file or one without tables: the schema upgrade would write
    // the company's tables into it and switch it to WAL. A company file always has the table
    // in which TSirketVeritabani records its schema scripts.
    sqlite3_stmt* ham_sema = nullptr;
    kod = sqlite3_prepare_v2(h.get(), "select 1 from sqlite_master where type='table' and name='kv_sema'", -1,
                             &ham_sema, nullptr);
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> sema(ham_sema, sqlite3_finalize);
    if (kod != SQLITE_OK)
        motorHatasi(kod, dosya);
    kod = sqlite3_step(sema.get());
    // DONE means the query found no kv_sema table; any code other than ROW, checked next, is an
    // engine failure.
    if (kod == SQLITE_DONE)
        reddet(QStringLiteral("Dosya terminalin şirket veritabanı değil"), dosya,
               QStringLiteral("Başka bir programın ya da boş bir veritabanı dosyası olabilir; Ayarlar.ini içindeki "
                              "VeritabaniDosyasi yolunu denetleyin ya da şirket veritabanının son yedeğini geri "
                              "yükleyin."));
    if (kod != SQLITE_ROW)
        motorHatasi(kod, dosya);
}

} // namespace kv
