-- Open baskets that representatives filled, one row per customer and representative.
CREATE VIEW vw_pls_aciksepet AS
SELECT s.cari_kodu AS cari_kodu,
       MAX(c.cari_isim) AS cari_isim,
       s.plasiyer_kodu AS plasiyer_kodu,
       COUNT(*) AS satir_sayisi
FROM tb_sepet s
LEFT JOIN tb_carisabit c ON c.cari_kod = s.cari_kodu
WHERE s.plasiyermi = 'E'
GROUP BY s.cari_kodu, s.plasiyer_kodu;
