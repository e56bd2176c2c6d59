-- Customers with an open basket. Carries the customer's own columns that a representative's
-- restriction (written against the customer table) may name.
CREATE VIEW vw_musteri_aciksepet AS
SELECT c.cari_kod AS cari_kodu,
       c.cari_kod AS cari_kod,
       c.cari_isim AS cari_isim,
       c.plasiyer_kodu AS plasiyer_kodu,
       c.kosul_kodu AS kosul_kodu,
       c.IL AS il,
       c.ILCE AS ilce,
       (SELECT COUNT(*) FROM tb_sepet s WHERE s.cari_kodu = c.cari_kod) AS satir_sayisi
FROM tb_carisabit c
WHERE EXISTS (SELECT 1 FROM tb_sepet s WHERE s.cari_kodu = c.cari_kod);
