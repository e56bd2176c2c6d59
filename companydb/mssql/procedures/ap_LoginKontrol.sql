-- params: GIRISKODU, PASS, TERMINALNO, ISPLASIYER, ISKONTROL
-- columns: SONUC, CARIDURUM, PLSKODU, NETSISADI, NETSISFIFRE, KULLANICITIPI, PLSKISIT
-- SONUC: 0 accepted, 7 wrong password, 2 definitions not in order. No row: unknown code, or a
-- terminal number without a password column (1..5) or without a password set.
-- A password is accepted only when the stored one is set and equal to it: an empty or NULL
-- one never matches, whatever is typed.
-- The password is checked first, so a wrong one tells nothing about the account; the ERP
-- password leaves the server only with an accepted login.
SET ANSI_NULLS ON;
SET QUOTED_IDENTIFIER ON;
GO
CREATE OR ALTER PROCEDURE dbo.ap_LoginKontrol
    @GIRISKODU nvarchar(35) = NULL,
    @PASS nvarchar(32) = NULL,
    @TERMINALNO int = NULL,
    @ISPLASIYER nvarchar(5) = NULL,
    @ISKONTROL nvarchar(5) = NULL
AS
BEGIN
    SET NOCOUNT ON;
    IF @ISPLASIYER IN (N'1', N'E', N'true')
        SELECT CASE
                 WHEN p.sifre IS NULL OR p.sifre = N'' OR @PASS IS NULL OR p.sifre <> @PASS THEN 7
                 WHEN p.aktif <> 'E' OR p.kullanici_tipi NOT IN (1, 2, 3, 4) OR p.plasiyer_kodu = N'' THEN 2
                 ELSE 0
               END AS SONUC,
               CAST(N'' AS nvarchar(5)) AS CARIDURUM,
               p.plasiyer_kodu AS PLSKODU,
               p.NETSISADI AS NETSISADI,
               CASE WHEN p.sifre <> N'' AND p.sifre = @PASS AND p.aktif = 'E' AND p.kullanici_tipi IN (1, 2, 3, 4) AND p.plasiyer_kodu <> N''
                    THEN p.NETSISFIFRE ELSE N'' END AS NETSISFIFRE,
               p.kullanici_tipi AS KULLANICITIPI,
               p.PLSKISIT AS PLSKISIT
        FROM dbo.tb_plasiyer p
        WHERE p.plasiyer_giris_kodu = @GIRISKODU;
    ELSE
        SELECT CASE
                 WHEN @PASS IS NULL OR t.sifre <> @PASS THEN 7
                 WHEN ISNULL(t.kosul_kodu, N'') = N'' OR ISNULL(t.plasiyer_kodu, N'') = N'' THEN 2
                 ELSE 0
               END AS SONUC,
               t.durum AS CARIDURUM,
               t.plasiyer_kodu AS PLSKODU,
               N'' AS NETSISADI,
               N'' AS NETSISFIFRE,
               0 AS KULLANICITIPI,
               N'' AS PLSKISIT
        FROM (SELECT c.durum, c.kosul_kodu, c.plasiyer_kodu,
                     CASE @TERMINALNO
                       WHEN 1 THEN c.sifre1 WHEN 2 THEN c.sifre2 WHEN 3 THEN c.sifre3
                       WHEN 4 THEN c.sifre4 WHEN 5 THEN c.sifre5
                     END AS sifre
              FROM dbo.tb_carisabit c
              WHERE c.cari_kod = @GIRISKODU) t
        WHERE ISNULL(t.sifre, N'') <> N'';
END;
GO
