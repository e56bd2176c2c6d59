-- params: PLASIYERKODU, BASLANGIC, BITIS
-- columns: siparis_no, stok_kodu, stok_adi, miktar, STOK_DURUM, net_fiat, nettutar, kdvnettutar
-- The lines of the orders ap_SiparisAnaliz lists for the same values, by product name.
SELECT d.siparis_no, d.stok_kodu, IFNULL(s.stok_adi, '') AS stok_adi, d.miktar, IFNULL(s.stok_durum, '') AS STOK_DURUM,
  d.netfiyat AS net_fiat, ROUND(d.netfiyat * d.miktar, 2) AS nettutar,
  ROUND(d.netfiyat * d.miktar * (1 + d.kdv_orani / 100.0), 2) AS kdvnettutar
FROM tb_siparisdetay d
JOIN tb_siparis h ON h.siparis_no = d.siparis_no
JOIN tb_carisabit c ON c.cari_kod = h.cari_kodu
LEFT JOIN tb_stoksabit s ON s.stok_kodu = d.stok_kodu
WHERE (:PLASIYERKODU IS NULL OR c.plasiyer_kodu = :PLASIYERKODU)
  AND date(h.tarih) BETWEEN date(:BASLANGIC) AND date(:BITIS)
ORDER BY d.siparis_no DESC, s.stok_adi, d.stok_kodu
