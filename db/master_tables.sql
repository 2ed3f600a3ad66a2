-- The master database: code lists, tariffs, rates, traders and the office's parameters.
-- One text for both engines. ROW_ID keeps rows in the order of their insertion and is never copied; texts compare
-- ignoring letter case; flags are integers 1 and 0. A statement ends with a semicolon at the end of a line.

CREATE TABLE CCLASS (
    ROW_ID INTEGER PRIMARY KEY,
    CODE varchar(8) COLLATE nocase,
    DESC1 varchar(70) COLLATE nocase
);
CREATE INDEX CCLASS_CODE ON CCLASS (CODE);

CREATE TABLE CLAUSE (
    ROW_ID INTEGER PRIMARY KEY,
    CODE varchar(8) COLLATE nocase,
    SUBJECT varchar(255) COLLATE nocase,
    CLAUSE_TXT text
);
CREATE INDEX CLAUSE_CODE ON CLAUSE (CODE);

CREATE TABLE COMMDTY (
    ROW_ID INTEGER PRIMARY KEY,
    COMM_CODE varchar(20) COLLATE nocase,
    COMM_DESC1 varchar(255) COLLATE nocase,
    COMM_DESC2 varchar(255) COLLATE nocase,
    COMM_HS_TYPE varchar(1) COLLATE nocase,
    COMM_TC varchar(11) COLLATE nocase,
    COMM_AHTN_CODE varchar(10) COLLATE nocase,
    COMM_AHTN_SUB varchar(1) COLLATE nocase,
    COMM_AHTN varchar(13) COLLATE nocase
);
CREATE INDEX COMMDTY_COMM_CODE ON COMMDTY (COMM_CODE);
CREATE INDEX COMMDTY_COMM_AHTN_CODE ON COMMDTY (COMM_AHTN_CODE);

CREATE TABLE CONSIZE (
    ROW_ID INTEGER PRIMARY KEY,
    CODE varchar(4) COLLATE nocase,
    DESC1 varchar(35) COLLATE nocase
);
CREATE INDEX CONSIZE_CODE ON CONSIZE (CODE);

CREATE TABLE COUNTRY (
    ROW_ID INTEGER PRIMARY KEY,
    CODE varchar(2) COLLATE nocase,
    DESC1 varchar(70) COLLATE nocase,
    ISASEAN integer,
    IS_FTA integer
);
CREATE INDEX COUNTRY_CODE ON COUNTRY (CODE);

CREATE TABLE CURRENCY (
    ROW_ID INTEGER PRIMARY KEY,
    CODE varchar(3) COLLATE nocase
);
CREATE INDEX CURRENCY_CODE ON CURRENCY (CODE);

CREATE TABLE CUSTRATE (
    ROW_ID INTEGER PRIMARY KEY,
    CURR_CODE varchar(3) COLLATE nocase,
    SELLRATE numeric,
    CURRATE numeric,
    STDDATE timestamp(0),
    ENDDATE timestamp(0)
);
CREATE INDEX CUSTRATE_KEY ON CUSTRATE (CURR_CODE, STDDATE);

CREATE TABLE DOCID (
    ROW_ID INTEGER PRIMARY KEY,
    DOC_ID varchar(255) COLLATE nocase,
    DESC1 varchar(70) COLLATE nocase
);
CREATE INDEX DOCID_DOC_ID ON DOCID (DOC_ID);

CREATE TABLE DOCUMENT (
    ROW_ID INTEGER PRIMARY KEY,
    CODE varchar(3) COLLATE nocase,
    DESC1 varchar(70) COLLATE nocase,
    DOCFORMAT varchar(255) COLLATE nocase,
    STATION integer,
    TYPE varchar(1) COLLATE nocase,
    CTRL_CODE integer
);
CREATE INDEX DOCUMENT_CODE ON DOCUMENT (CODE);
CREATE INDEX DOCUMENT_CTRL_CODE ON DOCUMENT (CTRL_CODE);

CREATE TABLE FTDRIVER (
    ROW_ID INTEGER PRIMARY KEY,
    CODE varchar(6) COLLATE nocase,
    FULLNAME varchar(35) COLLATE nocase
);
CREATE INDEX FTDRIVER_CODE ON FTDRIVER (CODE);

CREATE TABLE PACKAGE (
    ROW_ID INTEGER PRIMARY KEY,
    CODE varchar(2) COLLATE nocase,
    DESC1 varchar(70) COLLATE nocase
);
CREATE INDEX PACKAGE_CODE ON PACKAGE (CODE);

CREATE TABLE PORT (
    ROW_ID INTEGER PRIMARY KEY,
    CODE varchar(5) COLLATE nocase,
    DESC1 varchar(35) COLLATE nocase
);
CREATE INDEX PORT_CODE ON PORT (CODE);

CREATE TABLE PROFILE (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(3) COLLATE nocase,
    AGENT_CODE varchar(10) COLLATE nocase,
    CTRL_CHAR varchar(60) COLLATE nocase,
    ADDRESS1 varchar(35) COLLATE nocase,
    ADDRESS2 varchar(35) COLLATE nocase,
    ADDRESS3 varchar(35) COLLATE nocase,
    ADDRESS4 varchar(35) COLLATE nocase
);
CREATE INDEX PROFILE_BRANCH ON PROFILE (BRANCH);
CREATE INDEX PROFILE_AGENT_CODE ON PROFILE (AGENT_CODE);

CREATE TABLE RESCODE (
    ROW_ID INTEGER PRIMARY KEY,
    CAT varchar(1) COLLATE nocase,
    ERR_CODE varchar(255) COLLATE nocase
);
CREATE INDEX RESCODE_ERR_CODE ON RESCODE (ERR_CODE);

CREATE TABLE SCN (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(3) COLLATE nocase,
    SCN varchar(6) COLLATE nocase,
    VSL_ID varchar(9) COLLATE nocase,
    M_VOYNO varchar(17) COLLATE nocase,
    ETD_DATE timestamp(0),
    V_TRIP_ID varchar(255) COLLATE nocase,
    M_VESSEL varchar(35) COLLATE nocase,
    F_VESSEL varchar(35) COLLATE nocase,
    F_VOYNO varchar(17) COLLATE nocase,
    LOADVSL varchar(1) COLLATE nocase,
    ETA_DATE timestamp(0),
    ETA_TIME timestamp(0),
    ETD_TIME timestamp(0)
);
CREATE UNIQUE INDEX SCN_KEY ON SCN (BRANCH, SCN);

CREATE TABLE SMKPARA (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(3) COLLATE nocase,
    SYS_ID varchar(3) COLLATE nocase,
    NEXT_JOB_NO integer,
    SHOW_TODAY_JOBS integer,
    AUTO_DESC integer,
    BILLING integer,
    ISOPORT integer,
    CHK_WEIGHT integer,
    STATION varchar(3) COLLATE nocase,
    PORT_SEA varchar(5) COLLATE nocase,
    PORT_AIR varchar(5) COLLATE nocase,
    FLAT_FILE varchar(255) COLLATE nocase,
    SMK_API integer,
    API_PATH varchar(255) COLLATE nocase,
    FAGENT integer,
    CONNECT integer,
    EDI_AGENT integer,
    API_FILE varchar(255) COLLATE nocase,
    NORVANT_SW varchar(255) COLLATE nocase,
    NORVANT_REC varchar(255) COLLATE nocase,
    NORVANT varchar(255) COLLATE nocase,
    NORVANT_CONNECT varchar(255) COLLATE nocase,
    WITH_WRKNOTE integer,
    EDESCPAGE integer,
    EDESCLINE integer,
    ITEM_LINE numeric,
    ITEM_LINE_CLAUSE numeric,
    ROAD_MANUAL varchar(1) COLLATE nocase,
    MAIL_MANUAL varchar(1) COLLATE nocase,
    UNIT_PRICE integer,
    TOTAL_VALUE integer,
    AUTHORIEDFORMPRINTING integer,
    PAGE_ALERT integer
);
CREATE UNIQUE INDEX SMKPARA_KEY ON SMKPARA (BRANCH, SYS_ID);

CREATE TABLE STAFF (
    ROW_ID INTEGER PRIMARY KEY,
    CODE varchar(8) COLLATE nocase,
    NAME varchar(35) COLLATE nocase,
    LEVEL varchar(255) COLLATE nocase,
    NRIC varchar(255) COLLATE nocase
);
CREATE INDEX STAFF_CODE ON STAFF (CODE);

CREATE TABLE STATION (
    ROW_ID INTEGER PRIMARY KEY,
    CODE varchar(3) COLLATE nocase,
    DESC1 varchar(70) COLLATE nocase,
    LINE_4 varchar(255) COLLATE nocase,
    K2_LINE1 varchar(255) COLLATE nocase,
    K2_LINE2 varchar(255) COLLATE nocase,
    K2_LINE3 varchar(255) COLLATE nocase,
    W_VESSEL integer
);
CREATE INDEX STATION_CODE ON STATION (CODE);

CREATE TABLE STUFFPT (
    ROW_ID INTEGER PRIMARY KEY,
    CODE varchar(6) COLLATE nocase,
    DESC1 varchar(70) COLLATE nocase
);
CREATE INDEX STUFFPT_CODE ON STUFFPT (CODE);

CREATE TABLE SYSPARA (
    ROW_ID INTEGER PRIMARY KEY,
    TRXNO varchar(1) COLLATE nocase,
    TRXTYPE varchar(20) COLLATE nocase,
    MODENO varchar(1) COLLATE nocase,
    MODETYPE varchar(13) COLLATE nocase,
    CONTYPENO varchar(1) COLLATE nocase,
    CONTYPE varchar(255) COLLATE nocase,
    PAYTYPENO varchar(255) COLLATE nocase,
    PAYTYPE varchar(255) COLLATE nocase,
    CALTYPENO varchar(1) COLLATE nocase,
    CALTYPE varchar(255) COLLATE nocase,
    EXMPNO varchar(1) COLLATE nocase,
    EXMPTYPE varchar(255) COLLATE nocase
);

CREATE TABLE SYSPARA2 (
    ROW_ID INTEGER PRIMARY KEY,
    TYPE varchar(2) COLLATE nocase,
    CODE varchar(8) COLLATE nocase,
    DESCR varchar(255) COLLATE nocase
);
CREATE INDEX SYSPARA2_KEY ON SYSPARA2 (TYPE, CODE);
CREATE INDEX SYSPARA2_CODE ON SYSPARA2 (CODE);

CREATE TABLE TARIFF (
    ROW_ID INTEGER PRIMARY KEY,
    TC_CODE varchar(11) COLLATE nocase,
    TC_QTYUNIT varchar(255) COLLATE nocase,
    EXP_TYPE varchar(1) COLLATE nocase,
    TC_DESC1 varchar(255) COLLATE nocase,
    TC_EXPDUTY numeric,
    SPEC_AMT numeric,
    SPEC_UNIT varchar(255) COLLATE nocase,
    TC_UNIT varchar(3) COLLATE nocase,
    WITH_GZT integer,
    WITH_CESS integer,
    CESS_METHOD varchar(1) COLLATE nocase,
    FLAT_RATE numeric,
    CONTENT_RATE numeric,
    CESS_EXP numeric,
    RESEARCH_RATE numeric,
    REPLANT_RATE numeric,
    GZT_VALUE numeric,
    GZT_RATE numeric,
    GZT_UNIT varchar(3) COLLATE nocase
);
CREATE INDEX TARIFF_TC_CODE ON TARIFF (TC_CODE);

CREATE TABLE TARIFF_AHTN (
    ROW_ID INTEGER PRIMARY KEY,
    TC_CODE varchar(13) COLLATE nocase,
    TC_QTYUNIT varchar(255) COLLATE nocase,
    TC_CALTYPE varchar(1) COLLATE nocase,
    TC_DESC1 varchar(255) COLLATE nocase,
    EXP_TYPE varchar(1) COLLATE nocase,
    TC_EXPDUTY numeric,
    SPEC_AMT numeric,
    SPEC_UNIT varchar(255) COLLATE nocase,
    TC_UNIT varchar(3) COLLATE nocase,
    WITH_GZT integer,
    WITH_CESS integer,
    CESS_METHOD varchar(1) COLLATE nocase,
    FLAT_RATE numeric,
    CONTENT_RATE numeric,
    CESS_EXP numeric,
    RESEARCH_RATE numeric,
    REPLANT_RATE numeric
);
CREATE INDEX TARIFF_AHTN_TC_CODE ON TARIFF_AHTN (TC_CODE);

CREATE TABLE TARIFF_AHTN_HEADER (
    ROW_ID INTEGER PRIMARY KEY,
    TC_CODE varchar(10) COLLATE nocase,
    TC_DESC1 varchar(255) COLLATE nocase,
    WITH_SUB integer
);
CREATE INDEX TARIFF_AHTN_HEADER_TC_CODE ON TARIFF_AHTN_HEADER (TC_CODE);

CREATE TABLE TARIFF_AHTN_ITEM (
    ROW_ID INTEGER PRIMARY KEY,
    TC_CODE varchar(10) COLLATE nocase,
    TC_SUBCODE varchar(1) COLLATE nocase,
    TC_QTYUNIT varchar(255) COLLATE nocase,
    TC_CALTYPE varchar(1) COLLATE nocase,
    TC_DESC1 varchar(255) COLLATE nocase,
    EXP_TYPE varchar(1) COLLATE nocase,
    TC_EXPDUTY numeric,
    SPEC_AMT numeric,
    SPEC_UNIT varchar(255) COLLATE nocase,
    TC_UNIT varchar(3) COLLATE nocase,
    WITH_GZT integer,
    WITH_CESS integer,
    CESS_METHOD varchar(1) COLLATE nocase,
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
    TRADER varchar(6) COLLATE nocase,
    PRODUCT_ID varchar(20) COLLATE nocase,
    TARIFF_CODE varchar(11) COLLATE nocase,
    AHTN_CODE varchar(11) COLLATE nocase,
    NEW_AHTN_CODE varchar(13) COLLATE nocase,
    PROD_DESC1 varchar(255) COLLATE nocase,
    PROD_DESC2 varchar(255) COLLATE nocase,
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
    BRANCH varchar(3) COLLATE nocase,
    TRADER varchar(6) COLLATE nocase,
    CATEGORY varchar(1) COLLATE nocase,
    NAME varchar(35) COLLATE nocase,
    ADDRESS1 varchar(35) COLLATE nocase,
    ADDRESS2 varchar(35) COLLATE nocase,
    ADDRESS3 varchar(35) COLLATE nocase,
    ADDRESS4 varchar(35) COLLATE nocase,
    ROC_NO varchar(17) COLLATE nocase,
    ORG_TYPE varchar(1) COLLATE nocase,
    AUTH_CODE varchar(255) COLLATE nocase,
    EXP_PIC varchar(35) COLLATE nocase,
    EXP_STATUS varchar(20) COLLATE nocase,
    EXP_NRIC varchar(14) COLLATE nocase,
    PERSON_IN_CHARGE varchar(35) COLLATE nocase,
    FAX_NO varchar(255) COLLATE nocase
);
CREATE INDEX TRADER_BRANCH ON TRADER (BRANCH);
CREATE INDEX TRADER_AUTH_CODE ON TRADER (AUTH_CODE);

CREATE TABLE TRXTYPE (
    ROW_ID INTEGER PRIMARY KEY,
    SYS_ID varchar(3) COLLATE nocase,
    CODE varchar(4) COLLATE nocase,
    SMKCODE varchar(2) COLLATE nocase,
    TE_EXP integer,
    STAX_EXP integer,
    WITH_CLAIM integer,
    SUBJECT varchar(255) COLLATE nocase
);
CREATE INDEX TRXTYPE_CODE ON TRXTYPE (CODE);

CREATE TABLE T_DOCUME (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(8) COLLATE nocase,
    TRADER varchar(6) COLLATE nocase,
    DOC_ID varchar(255) COLLATE nocase,
    REF_NO varchar(255) COLLATE nocase,
    STATION varchar(3) COLLATE nocase,
    DATE_TYPE varchar(1) COLLATE nocase,
    EXP_DATE timestamp(0),
    ISSUE_DATE timestamp(0),
    DAYS integer
);
CREATE INDEX T_DOCUME_BRANCH ON T_DOCUME (BRANCH);

CREATE TABLE USER_LOGIN (
    ROW_ID INTEGER PRIMARY KEY,
    USERID varchar(255) COLLATE nocase,
    STAFF_CODE varchar(255) COLLATE nocase
);
CREATE INDEX USER_LOGIN_USERID ON USER_LOGIN (USERID);
CREATE INDEX USER_LOGIN_STAFF_CODE ON USER_LOGIN (STAFF_CODE);

CREATE TABLE VESSEL (
    ROW_ID INTEGER PRIMARY KEY,
    VSL_ID varchar(9) COLLATE nocase,
    DESC1 varchar(70) COLLATE nocase
);
CREATE INDEX VESSEL_VSL_ID ON VESSEL (VSL_ID);

CREATE TABLE WTUNIT (
    ROW_ID INTEGER PRIMARY KEY,
    CODE varchar(3) COLLATE nocase,
    DESC1 varchar(70) COLLATE nocase
);
CREATE INDEX WTUNIT_CODE ON WTUNIT (CODE);
