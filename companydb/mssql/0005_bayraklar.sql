-- The customer's cash flag tb_carisabit.PESINCARI holds a letter like every other yes/no
-- column, 'E' or 'H'. 0001 made it int 1/0; this turns it into char(1) once, keeping what it
-- said (a non-zero number becomes 'E', 0 'H'). Run it after 0001 and before 0003, which makes
-- the views again; running it again changes nothing.
SET NOCOUNT ON;
SET ANSI_NULLS ON;
SET QUOTED_IDENTIFIER ON;
SET XACT_ABORT ON;
GO

IF EXISTS (SELECT 1 FROM sys.columns
           WHERE object_id = OBJECT_ID(N'dbo.tb_carisabit') AND name = N'PESINCARI'
             AND system_type_id = TYPE_ID(N'int'))
BEGIN
    BEGIN TRANSACTION;
    -- 0001 gave the column an unnamed default constraint.
    DECLARE @varsayilan sysname =
        (SELECT d.name FROM sys.default_constraints d
         JOIN sys.columns c ON c.object_id = d.parent_object_id AND c.column_id = d.parent_column_id
         WHERE d.parent_object_id = OBJECT_ID(N'dbo.tb_carisabit') AND c.name = N'PESINCARI');
    DECLARE @sql nvarchar(400);
    IF @varsayilan IS NOT NULL
    BEGIN
        SET @sql = N'ALTER TABLE dbo.tb_carisabit DROP CONSTRAINT ' + QUOTENAME(@varsayilan) + N';';
        EXEC sys.sp_executesql @sql;
    END;
    -- Statements naming the new column run as their own text: this batch is compiled before
    -- the column exists.
    EXEC sys.sp_executesql N'ALTER TABLE dbo.tb_carisabit ADD PESINCARI_HARF char(1) NULL;';
    EXEC sys.sp_executesql
        N'UPDATE dbo.tb_carisabit SET PESINCARI_HARF = CASE WHEN PESINCARI IS NULL THEN NULL
                                                              WHEN PESINCARI <> 0 THEN ''E'' ELSE ''H'' END;';
    EXEC sys.sp_executesql N'ALTER TABLE dbo.tb_carisabit DROP COLUMN PESINCARI;';
    EXEC sys.sp_rename N'dbo.tb_carisabit.PESINCARI_HARF', N'PESINCARI', N'COLUMN';
    EXEC sys.sp_executesql N'ALTER TABLE dbo.tb_carisabit ALTER COLUMN PESINCARI char(1) NOT NULL;';
    COMMIT TRANSACTION;
END;
GO

IF NOT EXISTS (SELECT 1 FROM sys.default_constraints d
               JOIN sys.columns c ON c.object_id = d.parent_object_id AND c.column_id = d.parent_column_id
               WHERE d.parent_object_id = OBJECT_ID(N'dbo.tb_carisabit') AND c.name = N'PESINCARI')
    ALTER TABLE dbo.tb_carisabit ADD DEFAULT ('H') FOR PESINCARI;
GO

-- VW_CARI reads the column; 0003 makes it again, this keeps it usable until then.
IF OBJECT_ID(N'dbo.VW_CARI', N'V') IS NOT NULL
    EXEC sys.sp_refreshview N'dbo.VW_CARI';
GO

IF NOT EXISTS (SELECT 1 FROM dbo.kv_sema WHERE surum = 5)
    INSERT INTO dbo.kv_sema (surum, betik) VALUES (5, N'0005_bayraklar.sql');
GO
