-- params: CARIKOD, ONAY
-- columns: siparis_no, stok_kodu, stok_adi, miktar, net_fiat, nettutar, kdvnettutar, KAYIT_ID, GONDEREN_ID
-- The lines of the orders ap_Siparis lists for the same customer and state.
SELECT d.siparis_no, d.stok_kodu, IFNULL(s.stok_adi, '') AS stok_adi, d.miktar, d.netfiyat AS net_fiat,
  ROUND(d.netfiyat * d.miktar, 2) AS nettutar,
  ROUND(d.netfiyat * d.miktar * (1 + d.kdv_orani / 100.0), 2) AS kdvnettutar,
  d.KAYIT_ID, d.GONDEREN_ID
FROM tb_siparisdetay d
JOIN tb_siparis h ON h.siparis_no = d.siparis_no
LEFT JOIN tb_stoksabit s ON s.stok_kodu = d.stok_kodu
WHERE h.cari_kodu = :CARIKOD AND h.onaylanmis = :ONAY
ORDER BY d.siparis_no DESC, d.inckeyno
