<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>L10n</name>
    <message>
        <source>Atualizar Agora</source>
        <translation>Update Now</translation>
    </message>
    <message>
        <source>Atualização Obrigatória</source>
        <translation>Required Update</translation>
    </message>
    <message>
        <source>Atualize agora para continuar usando o app.</source>
        <translation>Update now to keep using the app.</translation>
    </message>
    <message>
        <source>Atualize para continuar usando o app.</source>
        <translation>Update to keep using the app.</translation>
    </message>
    <message>
        <source>Depois</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Erro ao reproduzir áudio</source>
        <translation>Error playing audio</translation>
    </message>
    <message>
        <source>Nova Versão Disponível</source>
        <translation>New Version Available</translation>
    </message>
    <message>
        <source>Nova Versão:</source>
        <translation>New Version:</translation>
    </message>
    <message>
        <source>Nova versão disponível!</source>
        <translation>New version available!</translation>
    </message>
    <message>
        <source>Novidades:</source>
        <translation>What's New:</translation>
    </message>
    <message>
        <source>Sua versão do app está desatualizada e não é mais suportada.</source>
        <translation>Your version of the app is out of date and no longer supported.</translation>
    </message>
    <message>
        <source>Versão Atual:</source>
        <translation>Current Version:</translation>
    </message>
    <message>
        <source>Versão Mínima:</source>
        <translation>Minimum Version:</translation>
    </message>
</context>
</TS>
