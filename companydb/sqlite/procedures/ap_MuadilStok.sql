-- params: CARIKOD, MUADILID
-- columns: IMG, STOK_KODU, STOK_ADI, MARKA, URETICI_KODU, br1_payda, STOK_DURUM, STOK_BAKIYE, NETMALIYET, KDVNETMALIYET
-- The members of one equivalents group with the customer's net prices, in the order they were
-- added. Price base: the spot price when there is one, else the list price; the general
-- discounts, the line discounts of the brand, the customer's extra discount and the campaign,
-- one after another, as the basket prices them. A customer without a price row sees the list price.
SELECT s.img AS IMG,
       s.stok_kodu AS STOK_KODU,
       s.stok_adi AS STOK_ADI,
       s.marka AS MARKA,
       s.uretici_kodu AS URETICI_KODU,
       CAST(s.br1_payda AS INTEGER) AS br1_payda,
       s.stok_durum AS STOK_DURUM,
       s.stok_bakiye AS STOK_BAKIYE,
       ROUND(f.net, 2) AS NETMALIYET,
       ROUND(f.net * (1 + s.kdv_orani / 100.0), 2) AS KDVNETMALIYET
FROM tb_muadil_urundetay d
JOIN tb_stoksabit s ON s.stok_kodu = d.stok_kodu
JOIN (SELECT s2.stok_kodu AS stok_kodu,
             (CASE WHEN s2.spot_fiat > 0 THEN s2.spot_fiat ELSE s2.liste_fiat END)
             * (1 - ifnull(v.ORAN1, 0) / 100.0) * (1 - ifnull(v.ORAN2, 0) / 100.0) * (1 - ifnull(v.ORAN3, 0) / 100.0)
             * (1 - ifnull(v.ORAN4, 0) / 100.0) * (1 - ifnull(v.ORAN5, 0) / 100.0) * (1 - ifnull(v.ORAN6, 0) / 100.0)
             * (1 - ifnull(v.ORAN7, 0) / 100.0) * (1 - ifnull(v.KMP_ORANI, 0) / 100.0) AS net
      FROM tb_muadil_urundetay d2
      JOIN tb_stoksabit s2 ON s2.stok_kodu = d2.stok_kodu
      LEFT JOIN VW_SATISNEW v ON v.STOK_KODU = s2.stok_kodu AND v.CARI_KOD = ifnull(:CARIKOD, '')
      WHERE d2.muadil_id = CAST(:MUADILID AS INTEGER)) f ON f.stok_kodu = s.stok_kodu
WHERE d.muadil_id = CAST(:MUADILID AS INTEGER)
ORDER BY d.inckeyno
