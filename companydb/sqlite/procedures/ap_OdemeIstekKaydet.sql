-- params: CARIKOD, PLASIYERMI, PLASIYERKODU, TERMINALNO, TUMU, SIPARISNOT, SEVKTIPI, SEVKFIRMA, GONDERENID, NAKLIYE, SUBEKODU, DEPOKODU, TUTAR, ODEMENO OUTPUT
-- Records a payment request (the customer pays first on the virtual POS, the order follows
-- the payment) and returns its number.
INSERT INTO tb_odemeistek (cari_kodu, plasiyermi, plasiyer_kodu, terminal_no, tumu, siparis_not, sevk_tipi,
  sevk_firma, gonderen_id, nakliye, bakiye_takip, alinan_odeme, tutar, tarih, durum)
VALUES (:CARIKOD, :PLASIYERMI, :PLASIYERKODU, :TERMINALNO,
  CASE WHEN :TUMU IN (1, '1', 'true', 'E') THEN 1 ELSE 0 END, :SIPARISNOT, :SEVKTIPI,
  :SEVKFIRMA, :GONDERENID, :NAKLIYE, :SUBEKODU, :DEPOKODU, :TUTAR, datetime('now', 'localtime'), 'B');
INSERT OR REPLACE INTO temp.kv_cikti(ad, deger) VALUES ('ODEMENO', last_insert_rowid())
