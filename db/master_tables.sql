-- The master database: code lists, tariffs, rates, traders and the office's parameters.
-- One text for both engines. ROW_ID keeps rows in the order of their insertion and is never copied; texts compare
-- ignoring letter case; flags are integers 1 and 0. SQLite keeps no text to its size by itself, hence the checks.
-- A statement ends with a semicolon at the end of a line.

CREATE TABLE CCLASS (
    ROW_ID INTEGER PRIMARY KEY,
    CODE varchar(8) COLLATE nocase CHECK (length(rtrim(CODE)) <= 8),
    DESC1 varchar(70) COLLATE nocase CHECK (length(rtrim(DESC1)) <= 70)
);
CREATE INDEX CCLASS_CODE ON CCLASS (CODE);

CREATE TABLE CLAUSE (
    ROW_ID INTEGER PRIMARY KEY,
    CODE varchar(8) COLLATE nocase CHECK (length(rtrim(CODE)) <= 8),
    SUBJECT varchar(255) COLLATE nocase CHECK (length(rtrim(SUBJECT)) <= 255),
    CLAUSE_TXT text
);
CREATE INDEX CLAUSE_CODE ON CLAUSE (CODE);

CREATE TABLE COMMDTY (
    ROW_ID INTEGER PRIMARY KEY,
    COMM_CODE varchar(20) COLLATE nocase CHECK (length(rtrim(COMM_CODE)) <= 20),
    COMM_DESC1 varchar(255) COLLATE nocase CHECK (length(rtrim(COMM_DESC1)) <= 255),
    COMM_DESC2 varchar(255) COLLATE nocase CHECK (length(rtrim(COMM_DESC2)) <= 255),
    COMM_HS_TYPE varchar(1) COLLATE nocase CHECK (length(rtrim(COMM_HS_TYPE)) <= 1),
    COMM_TC varchar(11) COLLATE nocase CHECK (length(rtrim(COMM_TC)) <= 11),
    COMM_AHTN_CODE varchar(10) COLLATE nocase CHECK (length(rtrim(COMM_AHTN_CODE)) <= 10),
    COMM_AHTN_SUB varchar(1) COLLATE nocase CHECK (length(rtrim(COMM_AHTN_SUB)) <= 1),
    COMM_AHTN varchar(13) COLLATE nocase CHECK (length(rtrim(COMM_AHTN)) <= 13)
);
CREATE INDEX COMMDTY_COMM_CODE ON COMMDTY (COMM_CODE);
CREATE INDEX COMMDTY_COMM_AHTN_CODE ON COMMDTY (COMM_AHTN_CODE);

CREATE TABLE CONSIZE (
    ROW_ID INTEGER PRIMARY KEY,
    CODE varchar(4) COLLATE nocase CHECK (length(rtrim(CODE)) <= 4),
    DESC1 varchar(35) COLLATE nocase CHECK (length(rtrim(DESC1)) <= 35)
);
CREATE INDEX CONSIZE_CODE ON CONSIZE (CODE);

CREATE TABLE COUNTRY (
    ROW_ID INTEGER PRIMARY KEY,
    CODE varchar(2) COLLATE nocase CHECK (length(rtrim(CODE)) <= 2),
    DESC1 varchar(70) COLLATE nocase CHECK (length(rtrim(DESC1)) <= 70),
    ISASEAN integer,
    IS_FTA integer
);
CREATE INDEX COUNTRY_CODE ON COUNTRY (CODE);

CREATE TABLE CURRENCY (
    ROW_ID INTEGER PRIMARY KEY,
    CODE varchar(3) COLLATE nocase CHECK (length(rtrim(CODE)) <= 3)
);
CREATE INDEX CURRENCY_CODE ON CURRENCY (CODE);

CREATE TABLE CUSTRATE (
    ROW_ID INTEGER PRIMARY KEY,
    CURR_CODE varchar(3) COLLATE nocase CHECK (length(rtrim(CURR_CODE)) <= 3),
    SELLRATE numeric,
    CURRATE numeric,
    STDDATE timestamp(0),
    ENDDATE timestamp(0)
);
CREATE INDEX CUSTRATE_KEY ON CUSTRATE (CURR_CODE, STDDATE);

CREATE TABLE DOCID (
    ROW_ID INTEGER PRIMARY KEY,
    DOC_ID varchar(255) COLLATE nocase CHECK (length(rtrim(DOC_ID)) <= 255),
    DESC1 varchar(70) COLLATE nocase CHECK (length(rtrim(DESC1)) <= 70)
);
CREATE INDEX DOCID_DOC_ID ON DOCID (DOC_ID);

CREATE TABLE DOCUMENT (
    ROW_ID INTEGER PRIMARY KEY,
    CODE varchar(3) COLLATE nocase CHECK (length(rtrim(CODE)) <= 3),
    DESC1 varchar(70) COLLATE nocase CHECK (length(rtrim(DESC1)) <= 70),
    DOCFORMAT varchar(255) COLLATE nocase CHECK (length(rtrim(DOCFORMAT)) <= 255),
    STATION integer,
    TYPE varchar(1) COLLATE nocase CHECK (length(rtrim(TYPE)) <= 1),
    CTRL_CODE integer
);
CREATE INDEX DOCUMENT_CODE ON DOCUMENT (CODE);
CREATE INDEX DOCUMENT_CTRL_CODE ON DOCUMENT (CTRL_CODE);

CREATE TABLE FTDRIVER (
    ROW_ID INTEGER PRIMARY KEY,
    CODE varchar(6) COLLATE nocase CHECK (length(rtrim(CODE)) <= 6),
    FULLNAME varchar(35) COLLATE nocase CHECK (length(rtrim(FULLNAME)) <= 35)
);
CREATE INDEX FTDRIVER_CODE ON FTDRIVER (CODE);

CREATE TABLE PACKAGE (
    ROW_ID INTEGER PRIMARY KEY,
    CODE varchar(2) COLLATE nocase CHECK (length(rtrim(CODE)) <= 2),
    DESC1 varchar(70) COLLATE nocase CHECK (length(rtrim(DESC1)) <= 70)
);
CREATE INDEX PACKAGE_CODE ON PACKAGE (CODE);

CREATE TABLE PORT (
    ROW_ID INTEGER PRIMARY KEY,
    CODE varchar(5) COLLATE nocase CHECK (length(rtrim(CODE)) <= 5),
    DESC1 varchar(35) COLLATE nocase CHECK (length(rtrim(DESC1)) <= 35)
);
CREATE INDEX PORT_CODE ON PORT (CODE);

CREATE TABLE PROFILE (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(3) COLLATE nocase CHECK (length(rtrim(BRANCH)) <= 3),
    AGENT_CODE varchar(10) COLLATE nocase CHECK (length(rtrim(AGENT_CODE)) <= 10),
    CTRL_CHAR varchar(60) COLLATE nocase CHECK (length(rtrim(CTRL_CHAR)) <= 60),
    ADDRESS1 varchar(35) COLLATE nocase CHECK (length(rtrim(ADDRESS1)) <= 35),
    ADDRESS2 varchar(35) COLLATE nocase CHECK (length(rtrim(ADDRESS2)) <= 35),
    ADDRESS3 varchar(35) COLLATE nocase CHECK (length(rtrim(ADDRESS3)) <= 35),
    ADDRESS4 varchar(35) COLLATE nocase CHECK (length(rtrim(ADDRESS4)) <= 35)
);
CREATE INDEX PROFILE_BRANCH ON PROFILE (BRANCH);
CREATE INDEX PROFILE_AGENT_CODE ON PROFILE (AGENT_CODE);

CREATE TABLE RESCODE (
    ROW_ID INTEGER PRIMARY KEY,
    CAT varchar(1) COLLATE nocase CHECK (length(rtrim(CAT)) <= 1),
    ERR_CODE varchar(255) COLLATE nocase CHECK (length(rtrim(ERR_CODE)) <= 255)
);
CREATE INDEX RESCODE_ERR_CODE ON RESCODE (ERR_CODE);

CREATE TABLE SCN (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(3) COLLATE nocase CHECK (length(rtrim(BRANCH)) <= 3),
    SCN varchar(6) COLLATE nocase CHECK (length(rtrim(SCN)) <= 6),
    VSL_ID varchar(9) COLLATE nocase CHECK (length(rtrim(VSL_ID)) <= 9),
    M_VOYNO varchar(17) COLLATE nocase CHECK (length(rtrim(M_VOYNO)) <= 17),
    ETD_DATE timestamp(0),
    V_TRIP_ID varchar(255) COLLATE nocase CHECK (length(rtrim(V_TRIP_ID)) <= 255),
    M_VESSEL varchar(35) COLLATE nocase CHECK (length(rtrim(M_VESSEL)) <= 35),
    F_VESSEL varchar(35) COLLATE nocase CHECK (length(rtrim(F_VESSEL)) <= 35),
    F_VOYNO varchar(17) COLLATE nocase CHECK (length(rtrim(F_VOYNO)) <= 17),
    LOADVSL varchar(1) COLLATE nocase CHECK (length(rtrim(LOADVSL)) <= 1),
    ETA_DATE timestamp(0),
    ETA_TIME timestamp(0),
    ETD_TIME timestamp(0)
);
CREATE UNIQUE INDEX SCN_KEY ON SCN (BRANCH, SCN);

CREATE TABLE SMKPARA (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(3) COLLATE nocase CHECK (length(rtrim(BRANCH)) <= 3),
    SYS_ID varchar(3) COLLATE nocase CHECK (length(rtrim(SYS_ID)) <= 3),
    NEXT_JOB_NO integer,
    SHOW_TODAY_JOBS integer,
    AUTO_DESC integer,
    BILLING integer,
    ISOPORT integer,
    CHK_WEIGHT integer,
    STATION varchar(3) COLLATE nocase CHECK (length(rtrim(STATION)) <= 3),
    PORT_SEA varchar(5) COLLATE nocase CHECK (length(rtrim(PORT_SEA)) <= 5),
    PORT_AIR varchar(5) COLLATE nocase CHECK (length(rtrim(PORT_AIR)) <= 5),
    FLAT_FILE varchar(255) COLLATE nocase CHECK (length(rtrim(FLAT_FILE)) <= 255),
    SMK_API integer,
    API_PATH varchar(255) COLLATE nocase CHECK (length(rtrim(API_PATH)) <= 255),
    FAGENT integer,
    CONNECT integer,
    EDI_AGENT integer,
    API_FILE varchar(255) COLLATE nocase CHECK (length(rtrim(API_FILE)) <= 255),
    NORVANT_SW varchar(255) COLLATE nocase CHECK (length(rtrim(NORVANT_SW)) <= 255),
    NORVANT_REC varchar(255) COLLATE nocase CHECK (length(rtrim(NORVANT_REC)) <= 255),
    NORVANT varchar(255) COLLATE nocase CHECK (length(rtrim(NORVANT)) <= 255),
    NORVANT_CONNECT varchar(255) COLLATE nocase CHECK (length(rtrim(NORVANT_CONNECT)) <= 255),
    WITH_WRKNOTE integer,
    EDESCPAGE integer,
    EDESCLINE integer,
    ITEM_LINE numeric,
    ITEM_LINE_CLAUSE numeric,
    ROAD_MANUAL varchar(1) COLLATE nocase CHECK (length(rtrim(ROAD_MANUAL)) <= 1),
    MAIL_MANUAL varchar(1) COLLATE nocase CHECK (length(rtrim(MAIL_MANUAL)) <= 1),
    UNIT_PRICE integer,
    TOTAL_VALUE integer,
    AUTHORIEDFORMPRINTING integer,
    PAGE_ALERT integer,
    SUPPLIER_NAME varchar(50) COLLATE nocase CHECK (length(rtrim(SUPPLIER_NAME)) <= 50)
);
CREATE UNIQUE INDEX SMKPARA_KEY ON SMKPARA (BRANCH, SYS_ID);

CREATE TABLE STAFF (
    ROW_ID INTEGER PRIMARY KEY,
    CODE varchar(8) COLLATE nocase CHECK (length(rtrim(CODE)) <= 8),
    NAME varchar(35) COLLATE nocase CHECK (length(rtrim(NAME)) <= 35),
    LEVEL varchar(255) COLLATE nocase CHECK (length(rtrim(LEVEL)) <= 255),
    NRIC varchar(255) COLLATE nocase CHECK (length(rtrim(NRIC)) <= 255)
);
CREATE INDEX STAFF_CODE ON STAFF (CODE);

CREATE TABLE STATION (
    ROW_ID INTEGER PRIMARY KEY,
    CODE varchar(3) COLLATE nocase CHECK (length(rtrim(CODE)) <= 3),
    DESC1 varchar(70) COLLATE nocase CHECK (length(rtrim(DESC1)) <= 70),
    LINE_4 varchar(255) COLLATE nocase CHECK (length(rtrim(LINE_4)) <= 255),
    K2_LINE1 varchar(255) COLLATE nocase CHECK (length(rtrim(K2_LINE1)) <= 255),
    K2_LINE2 varchar(255) COLLATE nocase CHECK (length(rtrim(K2_LINE2)) <= 255),
    K2_LINE3 varchar(255) COLLATE nocase CHECK (length(rtrim(K2_LINE3)) <= 255),
    W_VESSEL integer
);
CREATE INDEX STATION_CODE ON STATION (CODE);

CREATE TABLE STUFFPT (
    ROW_ID INTEGER PRIMARY KEY,
    CODE varchar(6) COLLATE nocase CHECK (length(rtrim(CODE)) <= 6),
    DESC1 varchar(70) COLLATE nocase CHECK (length(rtrim(DESC1)) <= 70)
);
CREATE INDEX STUFFPT_CODE ON STUFFPT (CODE);

CREATE TABLE SYSPARA (
    ROW_ID INTEGER PRIMARY KEY,
    TRXNO varchar(1) COLLATE nocase CHECK (length(rtrim(TRXNO)) <= 1),
    TRXTYPE varchar(35) COLLATE nocase CHECK (length(rtrim(TRXTYPE)) <= 35),
    MODENO varchar(1) COLLATE nocase CHECK (length(rtrim(MODENO)) <= 1),
    MODETYPE varchar(35) COLLATE nocase CHECK (length(rtrim(MODETYPE)) <= 35),
    CONTYPENO varchar(1) COLLATE nocase CHECK (length(rtrim(CONTYPENO)) <= 1),
    CONTYPE varchar(255) COLLATE nocase CHECK (length(rtrim(CONTYPE)) <= 255),
    PAYTYPENO varchar(255) COLLATE nocase CHECK (length(rtrim(PAYTYPENO)) <= 255),
    PAYTYPE varchar(255) COLLATE nocase CHECK (length(rtrim(PAYTYPE)) <= 255),
    CALTYPENO varchar(1) COLLATE nocase CHECK (length(rtrim(CALTYPENO)) <= 1),
    CALTYPE varchar(255) COLLATE nocase CHECK (length(rtrim(CALTYPE)) <= 255),
    EXMPNO varchar(1) COLLATE nocase CHECK (length(rtrim(EXMPNO)) <= 1),
    EXMPTYPE varchar(255) COLLATE nocase CHECK (length(rtrim(EXMPTYPE)) <= 255)
);

CREATE TABLE SYSPARA2 (
    ROW_ID INTEGER PRIMARY KEY,
    TYPE varchar(2) COLLATE nocase CHECK (length(rtrim(TYPE)) <= 2),
    CODE varchar(8) COLLATE nocase CHECK (length(rtrim(CODE)) <= 8),
    DESCR varchar(255) COLLATE nocase CHECK (length(rtrim(DESCR)) <= 255)
);
CREATE INDEX SYSPARA2_KEY ON SYSPARA2 (TYPE, CODE);
CREATE INDEX SYSPARA2_CODE ON SYSPARA2 (CODE);

CREATE TABLE TARIFF (
    ROW_ID INTEGER PRIMARY KEY,
    TC_CODE varchar(11) COLLATE nocase CHECK (length(rtrim(TC_CODE)) <= 11),
    TC_QTYUNIT varchar(255) COLLATE nocase CHECK (length(rtrim(TC_QTYUNIT)) <= 255),
    EXP_TYPE varchar(1) COLLATE nocase CHECK (length(rtrim(EXP_TYPE)) <= 1),
    TC_DESC1 varchar(255) COLLATE nocase CHECK (length(rtrim(TC_DESC1)) <= 255),
    TC_EXPDUTY numeric,
    SPEC_AMT numeric,
    SPEC_UNIT varchar(255) COLLATE nocase CHECK (length(rtrim(SPEC_UNIT)) <= 255),
    TC_UNIT varchar(3) COLLATE nocase CHECK (length(rtrim(TC_UNIT)) <= 3),
    WITH_GZT integer,
    WITH_CESS integer,
    CESS_METHOD varchar(1) COLLATE nocase CHECK (length(rtrim(CESS_METHOD)) <= 1),
    FLAT_RATE numeric,
    CONTENT_RATE numeric,
    CESS_EXP numeric,
    RESEARCH_RATE numeric,
    REPLANT_RATE numeric,
    GZT_VALUE numeric,
    GZT_RATE numeric,
    GZT_UNIT varchar(3) COLLATE nocase CHECK (length(rtrim(GZT_UNIT)) <= 3)
);
CREATE INDEX TARIFF_TC_CODE ON TARIFF (TC_CODE);

CREATE TABLE TARIFF_AHTN (
    ROW_ID INTEGER PRIMARY KEY,
    TC_CODE varchar(13) COLLATE nocase CHECK (length(rtrim(TC_CODE)) <= 13),
    TC_QTYUNIT varchar(255) COLLATE nocase CHECK (length(rtrim(TC_QTYUNIT)) <= 255),
    TC_CALTYPE varchar(1) COLLATE nocase CHECK (length(rtrim(TC_CALTYPE)) <= 1),
    TC_DESC1 varchar(255) COLLATE nocase CHECK (length(rtrim(TC_DESC1)) <= 255),
    EXP_TYPE varchar(1) COLLATE nocase CHECK (length(rtrim(EXP_TYPE)) <= 1),
    TC_EXPDUTY numeric,
    SPEC_AMT numeric,
    SPEC_UNIT varchar(255) COLLATE nocase CHECK (length(rtrim(SPEC_UNIT)) <= 255),
    TC_UNIT varchar(3) COLLATE nocase CHECK (length(rtrim(TC_UNIT)) <= 3),
    WITH_GZT integer,
    WITH_CESS integer,
    CESS_METHOD varchar(1) COLLATE nocase CHECK (length(rtrim(CESS_METHOD)) <= 1),
    FLAT_RATE numeric,
    CONTENT_RATE numeric,
    CESS_EXP numeric,
    RESEARCH_RATE numeric,
    REPLANT_RATE numeric
);
CREATE INDEX TARIFF_AHTN_TC_CODE ON TARIFF_AHTN (TC_CODE);

CREATE TABLE TARIFF_AHTN_HEADER (
    ROW_ID INTEGER PRIMARY KEY,
    TC_CODE varchar(10) COLLATE nocase CHECK (length(rtrim(TC_CODE)) <= 10),
    TC_DESC1 varchar(255) COLLATE nocase CHECK (length(rtrim(TC_DESC1)) <= 255),
    WITH_SUB integer
);
CREATE INDEX TARIFF_AHTN_HEADER_TC_CODE ON TARIFF_AHTN_HEADER (TC_CODE);

CREATE TABLE TARIFF_AHTN_ITEM (
    ROW_ID INTEGER PRIMARY KEY,
    TC_CODE varchar(10) COLLATE nocase CHECK (length(rtrim(TC_CODE)) <= 10),
    TC_SUBCODE varchar(1) COLLATE nocase CHECK (length(rtrim(TC_SUBCODE)) <= 1),
    TC_QTYUNIT varchar(255) COLLATE nocase CHECK (length(rtrim(TC_QTYUNIT)) <= 255),
    TC_CALTYPE varchar(1) COLLATE nocase CHECK (length(rtrim(TC_CALTYPE)) <= 1),
    TC_DESC1 varchar(255) COLLATE nocase CHECK (length(rtrim(TC_DESC1)) <= 255),
    EXP_TYPE varchar(1) COLLATE nocase CHECK (length(rtrim(EXP_TYPE)) <= 1),
    TC_EXPDUTY numeric,
    SPEC_AMT numeric,
    SPEC_UNIT varchar(255) COLLATE nocase CHECK (length(rtrim(SPEC_UNIT)) <= 255),
    TC_UNIT varchar(3) COLLATE nocase CHECK (length(rtrim(TC_UNIT)) <= 3),
    WITH_GZT integer,
    WITH_CESS integer,
    CESS_METHOD varchar(1) COLLATE nocase CHECK (length(rtrim(CESS_METHOD)) <= 1),
    FLAT_RATE numeric,
    CONTENT_RATE numeric,
    CESS_EXP numeric,
    RESEARCH_RATE numeric,
    REPLANT_RATE numeric
);
CREATE INDEX TARIFF_AHTN_ITEM_KEY ON TARIFF_AHTN_ITEM (TC_CODE, TC_SUBCODE);
CREATE INDEX TARIFF_AHTN_ITEM_TC_SUBCODE ON TARIFF_AHTN_ITEM (TC_SUBCODE);

CREATE TABLE TPRODUCT (
    ROW_ID INTEGER PRIMARY KEY,
    TRADER varchar(6) COLLATE nocase CHECK (length(rtrim(TRADER)) <= 6),
    PRODUCT_ID varchar(20) COLLATE nocase CHECK (length(rtrim(PRODUCT_ID)) <= 20),
    TARIFF_CODE varchar(11) COLLATE nocase CHECK (length(rtrim(TARIFF_CODE)) <= 11),
    AHTN_CODE varchar(11) COLLATE nocase CHECK (length(rtrim(AHTN_CODE)) <= 11),
    NEW_AHTN_CODE varchar(13) COLLATE nocase CHECK (length(rtrim(NEW_AHTN_CODE)) <= 13),
    PROD_DESC1 varchar(255) COLLATE nocase CHECK (length(rtrim(PROD_DESC1)) <= 255),
    PROD_DESC2 varchar(255) COLLATE nocase CHECK (length(rtrim(PROD_DESC2)) <= 255),
    ANY_EXP integer,
    RATE_EXP numeric,
    SPCRATEEXP numeric
);
CREATE INDEX TPRODUCT_KEY ON TPRODUCT (TRADER, PRODUCT_ID);
CREATE INDEX TPRODUCT_TARIFF_CODE ON TPRODUCT (TARIFF_CODE);
CREATE INDEX TPRODUCT_AHTN_CODE ON TPRODUCT (AHTN_CODE);
CREATE INDEX TPRODUCT_NEW_AHTN_CODE ON TPRODUCT (NEW_AHTN_CODE);

CREATE TABLE TRADER (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(3) COLLATE nocase CHECK (length(rtrim(BRANCH)) <= 3),
    TRADER varchar(6) COLLATE nocase CHECK (length(rtrim(TRADER)) <= 6),
    CATEGORY varchar(1) COLLATE nocase CHECK (length(rtrim(CATEGORY)) <= 1),
    NAME varchar(35) COLLATE nocase CHECK (length(rtrim(NAME)) <= 35),
    ADDRESS1 varchar(35) COLLATE nocase CHECK (length(rtrim(ADDRESS1)) <= 35),
    ADDRESS2 varchar(35) COLLATE nocase CHECK (length(rtrim(ADDRESS2)) <= 35),
    ADDRESS3 varchar(35) COLLATE nocase CHECK (length(rtrim(ADDRESS3)) <= 35),
    ADDRESS4 varchar(35) COLLATE nocase CHECK (length(rtrim(ADDRESS4)) <= 35),
    ROC_NO varchar(17) COLLATE nocase CHECK (length(rtrim(ROC_NO)) <= 17),
    ORG_TYPE varchar(1) COLLATE nocase CHECK (length(rtrim(ORG_TYPE)) <= 1),
    AUTH_CODE varchar(255) COLLATE nocase CHECK (length(rtrim(AUTH_CODE)) <= 255),
    EXP_PIC varchar(35) COLLATE nocase CHECK (length(rtrim(EXP_PIC)) <= 35),
    EXP_STATUS varchar(20) COLLATE nocase CHECK (length(rtrim(EXP_STATUS)) <= 20),
    EXP_NRIC varchar(14) COLLATE nocase CHECK (length(rtrim(EXP_NRIC)) <= 14),
    PERSON_IN_CHARGE varchar(35) COLLATE nocase CHECK (length(rtrim(PERSON_IN_CHARGE)) <= 35),
    FAX_NO varchar(255) COLLATE nocase CHECK (length(rtrim(FAX_NO)) <= 255)
);
CREATE INDEX TRADER_BRANCH ON TRADER (BRANCH);
CREATE INDEX TRADER_AUTH_CODE ON TRADER (AUTH_CODE);

CREATE TABLE TRXTYPE (
    ROW_ID INTEGER PRIMARY KEY,
    SYS_ID varchar(3) COLLATE nocase CHECK (length(rtrim(SYS_ID)) <= 3),
    CODE varchar(4) COLLATE nocase CHECK (length(rtrim(CODE)) <= 4),
    SMKCODE varchar(2) COLLATE nocase CHECK (length(rtrim(SMKCODE)) <= 2),
    TE_EXP integer,
    STAX_EXP integer,
    WITH_CLAIM integer,
    SUBJECT varchar(255) COLLATE nocase CHECK (length(rtrim(SUBJECT)) <= 255)
);
CREATE INDEX TRXTYPE_CODE ON TRXTYPE (CODE);

CREATE TABLE T_DOCUME (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(8) COLLATE nocase CHECK (length(rtrim(BRANCH)) <= 8),
    TRADER varchar(6) COLLATE nocase CHECK (length(rtrim(TRADER)) <= 6),
    DOC_ID varchar(255) COLLATE nocase CHECK (length(rtrim(DOC_ID)) <= 255),
    REF_NO varchar(255) COLLATE nocase CHECK (length(rtrim(REF_NO)) <= 255),
    STATION varchar(3) COLLATE nocase CHECK (length(rtrim(STATION)) <= 3),
    DATE_TYPE varchar(1) COLLATE nocase CHECK (length(rtrim(DATE_TYPE)) <= 1),
    EXP_DATE timestamp(0),
    ISSUE_DATE timestamp(0),
    DAYS integer
);
CREATE INDEX T_DOCUME_BRANCH ON T_DOCUME (BRANCH);

CREATE TABLE USER_LOGIN (
    ROW_ID INTEGER PRIMARY KEY,
    USERID varchar(255) COLLATE nocase CHECK (length(rtrim(USERID)) <= 255),
    STAFF_CODE varchar(255) COLLATE nocase CHECK (length(rtrim(STAFF_CODE)) <= 255)
);
CREATE INDEX USER_LOGIN_USERID ON USER_LOGIN (USERID);
CREATE INDEX USER_LOGIN_STAFF_CODE ON USER_LOGIN (STAFF_CODE);

CREATE TABLE VESSEL (
    ROW_ID INTEGER PRIMARY KEY,
    VSL_ID varchar(9) COLLATE nocase CHECK (length(rtrim(VSL_ID)) <= 9),
    DESC1 varchar(70) COLLATE nocase CHECK (length(rtrim(DESC1)) <= 70)
);
CREATE INDEX VESSEL_VSL_ID ON VESSEL (VSL_ID);

CREATE TABLE WTUNIT (
    ROW_ID INTEGER PRIMARY KEY,
    CODE varchar(3) COLLATE nocase CHECK (length(rtrim(CODE)) <= 3),
    DESC1 varchar(70) COLLATE nocase CHECK (length(rtrim(DESC1)) <= 70)
);
CREATE INDEX WTUNIT_CODE ON WTUNIT (CODE);
