-- params: METIN, MARKA, CARIKOD, ANAGRUP, ALTGRUP1, ALTGRUP2, ARACMARKA, ARACMODEL, MUADIL, TAMAMLAYICI, STOKDURUM, KMP, YENI, LD, ISPLASIYER
-- columns: IMG, stok_kodu, stok_adi, uretici_kodu, Marka, arac_marka, muadil, muadil_kod, tamamlayici, KMP_ACIKLAMA, olcu_br1, br1_payda, stok_durum, stok_bakiye, MALIYET, liste_fiat, SPOT_FIAT, oran1, oran2, oran3, oran4, ORAN5, oran6, KMP_ORANI, kdv_orani, raf_kodu, grup_kodu, KAMPANYA, toplam_iskonto, netmaliyet, kdvlinetmaliyet, sizin_fiat, STOK_IMG
-- Catalogue search for the picture view: the rows of ap_Liste, in its order, with each
-- product's picture (STOK_IMG).
SET ANSI_NULLS ON;
SET QUOTED_IDENTIFIER ON;
GO
CREATE OR ALTER PROCEDURE dbo.ap_ListeNew
    @METIN nvarchar(200) = NULL,
    @MARKA nvarchar(50) = NULL,
    @CARIKOD nvarchar(35) = NULL,
    @ANAGRUP nvarchar(50) = NULL,
    @ALTGRUP1 nvarchar(50) = NULL,
    @ALTGRUP2 nvarchar(50) = NULL,
    @ARACMARKA nvarchar(50) = NULL,
    @ARACMODEL nvarchar(100) = NULL,
    @MUADIL nvarchar(20) = NULL,
    @TAMAMLAYICI nvarchar(max) = NULL,
    @STOKDURUM nvarchar(5) = NULL,
    @KMP nvarchar(5) = NULL,
    @YENI nvarchar(5) = NULL,
    @LD nvarchar(5) = NULL,
    @ISPLASIYER nvarchar(5) = NULL
AS
BEGIN
    SET NOCOUNT ON;
    CREATE TABLE #liste (
        sira int IDENTITY(1, 1) NOT NULL PRIMARY KEY,
        IMG int, stok_kodu nvarchar(35) COLLATE Turkish_CI_AS, stok_adi nvarchar(200) COLLATE Turkish_CI_AS,
        uretici_kodu nvarchar(50) COLLATE Turkish_CI_AS, Marka nvarchar(50) COLLATE Turkish_CI_AS,
        arac_marka nvarchar(50) COLLATE Turkish_CI_AS, muadil int, muadil_kod nvarchar(20) COLLATE Turkish_CI_AS,
        tamamlayici int, KMP_ACIKLAMA int, olcu_br1 nvarchar(10) COLLATE Turkish_CI_AS, br1_payda float,
        stok_durum nvarchar(5) COLLATE Turkish_CI_AS, stok_bakiye float, MALIYET float, liste_fiat float,
        SPOT_FIAT float, oran1 float, oran2 float, oran3 float, oran4 float, ORAN5 float, oran6 float,
        KMP_ORANI float, kdv_orani float, raf_kodu nvarchar(3) COLLATE Turkish_CI_AS,
        grup_kodu nvarchar(20) COLLATE Turkish_CI_AS, KAMPANYA int, toplam_iskonto float, netmaliyet float,
        kdvlinetmaliyet float, sizin_fiat float);
    INSERT INTO #liste (IMG, stok_kodu, stok_adi, uretici_kodu, Marka, arac_marka, muadil, muadil_kod, tamamlayici,
        KMP_ACIKLAMA, olcu_br1, br1_payda, stok_durum, stok_bakiye, MALIYET, liste_fiat, SPOT_FIAT, oran1, oran2,
        oran3, oran4, ORAN5, oran6, KMP_ORANI, kdv_orani, raf_kodu, grup_kodu, KAMPANYA, toplam_iskonto, netmaliyet,
        kdvlinetmaliyet, sizin_fiat)
    EXEC dbo.ap_Liste @METIN = @METIN, @MARKA = @MARKA, @CARIKOD = @CARIKOD, @ANAGRUP = @ANAGRUP,
        @ALTGRUP1 = @ALTGRUP1, @ALTGRUP2 = @ALTGRUP2, @ARACMARKA = @ARACMARKA, @ARACMODEL = @ARACMODEL,
        @MUADIL = @MUADIL, @TAMAMLAYICI = @TAMAMLAYICI, @STOKDURUM = @STOKDURUM, @KMP = @KMP, @YENI = @YENI,
        @LD = @LD, @ISPLASIYER = @ISPLASIYER;
    SELECT l.IMG, l.stok_kodu, l.stok_adi, l.uretici_kodu, l.Marka, l.arac_marka, l.muadil, l.muadil_kod,
           l.tamamlayici, l.KMP_ACIKLAMA, l.olcu_br1, l.br1_payda, l.stok_durum, l.stok_bakiye, l.MALIYET,
           l.liste_fiat, l.SPOT_FIAT, l.oran1, l.oran2, l.oran3, l.oran4, l.ORAN5, l.oran6, l.KMP_ORANI,
           l.kdv_orani, l.raf_kodu, l.grup_kodu, l.KAMPANYA, l.toplam_iskonto, l.netmaliyet, l.kdvlinetmaliyet,
           l.sizin_fiat,
           (SELECT r.STOK_IMG FROM dbo.tb_stoksabit s JOIN dbo.tb_resim r ON r.resim_adi = s.resim_adi
            WHERE s.stok_kodu = l.stok_kodu) AS STOK_IMG
    FROM #liste l
    ORDER BY l.sira;
END;
GO
