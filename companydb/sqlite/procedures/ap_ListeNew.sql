-- params: METIN, MARKA, CARIKOD, ANAGRUP, ALTGRUP1, ALTGRUP2, ARACMARKA, ARACMODEL, MUADIL, TAMAMLAYICI, STOKDURUM, KMP, YENI, LD, ISPLASIYER
-- columns: IMG, stok_kodu, stok_adi, uretici_kodu, Marka, arac_marka, muadil, muadil_kod, tamamlayici, KMP_ACIKLAMA, olcu_br1, br1_payda, stok_durum, stok_bakiye, MALIYET, liste_fiat, SPOT_FIAT, oran1, oran2, oran3, oran4, ORAN5, oran6, KMP_ORANI, kdv_orani, raf_kodu, grup_kodu, KAMPANYA, toplam_iskonto, netmaliyet, kdvlinetmaliyet, sizin_fiat, STOK_IMG
-- Catalogue search for the picture view: the rows of ap_Liste, in its order, with each
-- product's picture (STOK_IMG).
CREATE TEMP TABLE kv_liste AS EXEC ap_Liste @METIN = :METIN, @MARKA = :MARKA, @CARIKOD = :CARIKOD,
    @ANAGRUP = :ANAGRUP, @ALTGRUP1 = :ALTGRUP1, @ALTGRUP2 = :ALTGRUP2, @ARACMARKA = :ARACMARKA,
    @ARACMODEL = :ARACMODEL, @MUADIL = :MUADIL, @TAMAMLAYICI = :TAMAMLAYICI, @STOKDURUM = :STOKDURUM,
    @KMP = :KMP, @YENI = :YENI, @LD = :LD, @ISPLASIYER = :ISPLASIYER;
SELECT l.*,
       (SELECT r.STOK_IMG FROM tb_stoksabit s JOIN tb_resim r ON r.resim_adi = s.resim_adi
        WHERE s.stok_kodu = l.stok_kodu) AS STOK_IMG
FROM temp.kv_liste l
ORDER BY l.rowid
