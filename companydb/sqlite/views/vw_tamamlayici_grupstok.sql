-- One row for each pair of complementary group and member product.
CREATE VIEW vw_tamamlayici_grupstok AS
SELECT d.stok_kodu AS stok_kodu, g.tamamlayici_id AS tamamlayici_id, g.aciklama AS aciklama
FROM tb_tamamlayici_urundetay d
JOIN tb_tamamlayici_urun g ON g.tamamlayici_id = d.tamamlayici_id;
