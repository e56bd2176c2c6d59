-- The scalar function the terminal calls, and the triggers that keep the equivalents groups in step.
SET NOCOUNT ON;
SET ANSI_NULLS ON;
SET QUOTED_IDENTIFIER ON;
GO

-- The highest pocket discount percent allowed for a product; 0 for an unknown product or NULL.
CREATE OR ALTER FUNCTION dbo.af_IskontoKisiti (@STOK_KODU nvarchar(35))
RETURNS int
AS
BEGIN
    RETURN ISNULL((SELECT TOP (1) s.iskonto_kisit FROM dbo.tb_stoksabit s WHERE s.stok_kodu = @STOK_KODU), 0);
END;
GO

-- A group goes with its members (the maintenance windows delete only the group row).
CREATE OR ALTER TRIGGER dbo.kv_muadil_grup_sil ON dbo.tb_muadil_urun AFTER DELETE AS
BEGIN
    SET NOCOUNT ON;
    DELETE d FROM dbo.tb_muadil_urundetay d JOIN deleted x ON x.muadil_id = d.muadil_id;
END;
GO
CREATE OR ALTER TRIGGER dbo.kv_tamamlayici_grup_sil ON dbo.tb_tamamlayici_urun AFTER DELETE AS
BEGIN
    SET NOCOUNT ON;
    DELETE d FROM dbo.tb_tamamlayici_urundetay d JOIN deleted x ON x.tamamlayici_id = d.tamamlayici_id;
END;
GO

-- The search finds a product's equivalents through tb_stoksabit.muadil_grup: it follows the
-- member rows (a product in several groups keeps its first remaining one).
CREATE OR ALTER TRIGGER dbo.kv_muadil_uye ON dbo.tb_muadil_urundetay AFTER INSERT, UPDATE, DELETE AS
BEGIN
    SET NOCOUNT ON;
    UPDATE s
    SET muadil_grup = (SELECT TOP (1) d.muadil_id FROM dbo.tb_muadil_urundetay d
                       WHERE d.stok_kodu = s.stok_kodu ORDER BY d.inckeyno)
    FROM dbo.tb_stoksabit s
    WHERE s.stok_kodu IN (SELECT stok_kodu FROM deleted)
      AND s.muadil_grup IN (SELECT muadil_id FROM deleted);
    UPDATE s
    SET muadil_grup = i.muadil_id
    FROM dbo.tb_stoksabit s
    JOIN inserted i ON i.stok_kodu = s.stok_kodu;
END;
GO

IF NOT EXISTS (SELECT 1 FROM dbo.kv_sema WHERE surum = 4)
    INSERT INTO dbo.kv_sema (surum, betik) VALUES (4, N'0004_fonksiyon_tetikleyiciler.sql');
GO
