-- params: METIN, SAYI, TARIH, TOPLAM OUTPUT, ETIKET OUTPUT, DOKUNULMAZ OUTPUT
-- columns: METIN, SONRAKI, TARIH
-- Used only by the database layer's tests (they create kv_test_iz): echoes its inputs,
-- writes two outputs and, when SAYI is negative, fails after its write.
INSERT INTO kv_test_iz (metin) VALUES (:METIN);
INSERT OR REPLACE INTO temp.kv_cikti (ad, deger) VALUES ('TOPLAM', :SAYI * 2);
INSERT OR REPLACE INTO temp.kv_cikti (ad, deger) VALUES ('ETIKET', 'x;' || :METIN || '--');
SELECT CASE WHEN :SAYI < 0 THEN KV_CONVERT('int', 'olmaz') END AS HATA;
SELECT :METIN AS METIN, :SAYI + 1 AS SONRAKI, :TARIH AS TARIH
