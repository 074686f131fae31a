<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Application</name>
    <message>
        <source>: 表示する画面に接続できないため起動できません（環境変数 DISPLAY または WAYLAND_DISPLAY を確かめてください）。</source>
        <translation>: cannot start, as no display can be reached (check the DISPLAY or WAYLAND_DISPLAY environment variable).</translation>
    </message>
</context>
<context>
    <name>ClipboardCommands</name>
    <message>
        <source>貼り付けられるものがクリップボードにありません。</source>
        <translation>The clipboard holds nothing that can be pasted.</translation>
    </message>
    <message>
        <source>画像のデータが大きすぎます（%1 バイトまで）。</source>
        <translation>The picture&apos;s data is too large (at most %1 bytes).</translation>
    </message>
    <message>
        <source>クリップボードの画像を読み込めませんでした。</source>
        <translation>The picture on the clipboard could not be read.</translation>
    </message>
    <message>
        <source>クリップボードのマスのデータが大きすぎます（%1 バイトまで）。</source>
        <translation>The cells on the clipboard are too large (at most %1 bytes).</translation>
    </message>
    <message>
        <source>クリップボードのデータが届きませんでした。クリップボードを持つプログラムが答えません。</source>
        <translation>The clipboard&apos;s data did not arrive: the program that holds the clipboard does not answer.</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>取り消し</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>やり直し</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>新しいデザイン</source>
        <translation>New Design</translation>
    </message>
    <message>
        <source>データ読込…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>最近使ったファイル</source>
        <translation>Recent Files</translation>
    </message>
    <message>
        <source>データ保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>名前を付けてデータ保存…</source>
        <translation>Save As…</translation>
    </message>
    <message>
        <source>BMP保存…</source>
        <translation>Save as BMP…</translation>
    </message>
    <message>
        <source>次の色</source>
        <translation>Next Colour</translation>
    </message>
    <message>
        <source>前の色</source>
        <translation>Previous Colour</translation>
    </message>
    <message>
        <source>パレット切り替え</source>
        <translation>Switch Palette</translation>
    </message>
    <message>
        <source>ツール</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>タイル表示</source>
        <translation>Tiled View</translation>
    </message>
    <message>
        <source>右へずらす</source>
        <translation>Shift Right</translation>
    </message>
    <message>
        <source>左へずらす</source>
        <translation>Shift Left</translation>
    </message>
    <message>
        <source>上へずらす</source>
        <translation>Shift Up</translation>
    </message>
    <message>
        <source>下へずらす</source>
        <translation>Shift Down</translation>
    </message>
    <message>
        <source>左右反転</source>
        <translation>Flip Horizontally</translation>
    </message>
    <message>
        <source>上下反転</source>
        <translation>Flip Vertically</translation>
    </message>
    <message>
        <source>右に90°回転</source>
        <translation>Rotate 90° Right</translation>
    </message>
    <message>
        <source>左に90°回転</source>
        <translation>Rotate 90° Left</translation>
    </message>
    <message>
        <source>ミラー描画の切り替え</source>
        <translation>Next Mirror Mode</translation>
    </message>
    <message>
        <source>ミラー描画</source>
        <translation>Mirror Drawing</translation>
    </message>
    <message>
        <source>画像を取り込む…</source>
        <translation>Import Picture…</translation>
    </message>
    <message>
        <source>PNG で書き出す…</source>
        <translation>Export PNG…</translation>
    </message>
    <message>
        <source>選択範囲</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>範囲選択</source>
        <translation>Select Region</translation>
    </message>
    <message>
        <source>すべて選択</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>選択解除</source>
        <translation>Deselect</translation>
    </message>
    <message>
        <source>確定</source>
        <translation>Place Selection</translation>
    </message>
    <message>
        <source>選択範囲を消す</source>
        <translation>Delete Selection</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>切り取り</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>貼り付け</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>画像としてコピー</source>
        <translation>Copy as Picture</translation>
    </message>
    <message>
        <source>選択範囲を右へ</source>
        <translation>Move Selection Right</translation>
    </message>
    <message>
        <source>選択範囲を左へ</source>
        <translation>Move Selection Left</translation>
    </message>
    <message>
        <source>選択範囲を上へ</source>
        <translation>Move Selection Up</translation>
    </message>
    <message>
        <source>選択範囲を下へ</source>
        <translation>Move Selection Down</translation>
    </message>
    <message>
        <source>選択範囲を右へ 8 マス</source>
        <translation>Move Selection 8 Cells Right</translation>
    </message>
    <message>
        <source>選択範囲を左へ 8 マス</source>
        <translation>Move Selection 8 Cells Left</translation>
    </message>
    <message>
        <source>選択範囲を上へ 8 マス</source>
        <translation>Move Selection 8 Cells Up</translation>
    </message>
    <message>
        <source>選択範囲を下へ 8 マス</source>
        <translation>Move Selection 8 Cells Down</translation>
    </message>
    <message>
        <source>画像から色を取る…</source>
        <translation>Colours from Picture…</translation>
    </message>
    <message>
        <source>よく知られたパレット</source>
        <translation>Well-Known Palettes</translation>
    </message>
    <message>
        <source>開く…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>保存…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>つなぎ目なしで描く</source>
        <translation>Seamless Drawing</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>テッシモ: 16 色のパレットで 32 × 32 マスのドット絵を描きます。</source>
        <translation>Tessimo: draws pixel designs of 32 × 32 cells in palettes of 16 colours.</translation>
    </message>
    <message>
        <source>開くデザインファイル (.tsm)</source>
        <translation>The design file to open (.tsm).</translation>
    </message>
    <message>
        <source>パレット値算出: テッシモで使う 16 色のパレットを赤・緑・青から作ります。</source>
        <translation>Tintsmith: makes the 16-colour palettes Tessimo uses, from red, green and blue.</translation>
    </message>
    <message>
        <source>開くパレットファイル</source>
        <translation>The palette file to open.</translation>
    </message>
    <message>
        <source>表示の言語: ja（日本語）または en（英語）。</source>
        <translation>The language of the texts: ja (Japanese) or en (English).</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>file</translation>
    </message>
    <message>
        <source>[ファイル]</source>
        <translation>[file]</translation>
    </message>
    <message>
        <source>ファイル名に UTF-8 でない文字が含まれているため開けません。</source>
        <translation>The file name holds characters that are not UTF-8, so the file cannot be opened.</translation>
    </message>
    <message>
        <source>--lang には ja か en を指定してください。</source>
        <translation>--lang takes ja or en.</translation>
    </message>
    <message>
        <source>開けるファイルは一つだけです。</source>
        <translation>Only one file can be opened.</translation>
    </message>
</context>
<context>
    <name>DesignFile</name>
    <message>
        <source>%1が 32 文字を超えています</source>
        <translation>%1 is longer than 32 characters</translation>
    </message>
    <message>
        <source>%1が空です</source>
        <translation>%1 is empty</translation>
    </message>
    <message>
        <source>%1が整数ではありません</source>
        <translation>%1 is not an integer</translation>
    </message>
    <message>
        <source>%1 %2 は 0〜15 の範囲外です</source>
        <translation>%1, %2, is outside 0 to 15</translation>
    </message>
    <message>
        <source>%1 行目の CR の後に LF がありません</source>
        <translation>Line %1 has a CR without an LF after it</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>縮小表示</source>
        <translation>Thumbnail</translation>
    </message>
    <message>
        <source>データ読込(&amp;O)</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>データ保存(&amp;D)</source>
        <translation>Save &amp;Design</translation>
    </message>
    <message>
        <source>キャンバス</source>
        <translation>Canvas</translation>
    </message>
    <message>
        <source>BMP保存(&amp;S)</source>
        <translation>&amp;Save BMP</translation>
    </message>
    <message>
        <source>: 見つからないか、BMP 画像として読めません。</source>
        <translation>: missing, or not readable as a BMP picture.</translation>
    </message>
    <message>
        <source>テッシモBMP作成支援。</source>
        <translation>Tessimo BMP Designer</translation>
    </message>
</context>
<context>
    <name>ErrorTexts</name>
    <message>
        <source>このファイルまたはフォルダーを使う権限がありません。</source>
        <translation>You do not have permission to use this file or folder.</translation>
    </message>
    <message>
        <source>ディスクの空き容量が足りません。</source>
        <translation>There is not enough free space on the disk.</translation>
    </message>
    <message>
        <source>ディスクの使用量の上限を超えました。</source>
        <translation>The disk quota is exceeded.</translation>
    </message>
    <message>
        <source>読み取り専用の場所です。</source>
        <translation>The place is read-only.</translation>
    </message>
    <message>
        <source>同じ名前のフォルダーがあります。</source>
        <translation>A folder of the same name is there.</translation>
    </message>
    <message>
        <source>ファイルまたはフォルダーが見つかりません。</source>
        <translation>The file or folder cannot be found.</translation>
    </message>
    <message>
        <source>パスの途中にフォルダーでないものがあります。</source>
        <translation>A part of the path is not a folder.</translation>
    </message>
    <message>
        <source>ファイルの大きさの上限を超えます。</source>
        <translation>The file would exceed the file size limit.</translation>
    </message>
    <message>
        <source>ファイル名が長すぎます。</source>
        <translation>The file name is too long.</translation>
    </message>
    <message>
        <source>作業用のファイル名が別のものに使われています。</source>
        <translation>The name of the working file is taken by something else.</translation>
    </message>
    <message>
        <source>シンボリックリンクが多すぎるか、循環しています。</source>
        <translation>There are too many symbolic links, or they form a loop.</translation>
    </message>
    <message>
        <source>同じファイルを別のところで保存しています。</source>
        <translation>The same file is being saved elsewhere.</translation>
    </message>
    <message>
        <source>読み書き中にエラーが起きました。</source>
        <translation>An input/output error occurred.</translation>
    </message>
    <message>
        <source>通常のファイルではありません（デバイス、FIFO、ソケットなど）。</source>
        <translation>This is not a regular file (a device, FIFO, socket or the like).</translation>
    </message>
    <message>
        <source>画像のデータが途中で終わっています。</source>
        <translation>The picture&apos;s data ends too early.</translation>
    </message>
    <message>
        <source>画像のデータが壊れています。</source>
        <translation>The picture&apos;s data is damaged.</translation>
    </message>
    <message>
        <source>画像を読むためのメモリが足りません。</source>
        <translation>There is not enough memory to read the picture.</translation>
    </message>
    <message>
        <source>ファイルを読めません。</source>
        <translation>The file cannot be read.</translation>
    </message>
    <message>
        <source>この形式の画像は読めません。</source>
        <translation>Pictures of this format cannot be read.</translation>
    </message>
    <message>
        <source>画像のデータが壊れているか、大きすぎます。</source>
        <translation>The picture&apos;s data is damaged or too large.</translation>
    </message>
    <message>
        <source>画像を読めません。</source>
        <translation>The picture cannot be read.</translation>
    </message>
    <message>
        <source>ファイルが空です。</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>%1 バイト目</source>
        <translation>Byte %1</translation>
    </message>
    <message>
        <source>%1 億</source>
        <translation>%1 hundred million</translation>
    </message>
    <message>
        <source>%1 万</source>
        <translation>%1 ten thousand</translation>
    </message>
    <message>
        <source>画像が大きすぎます（%1 × %2 ピクセル、%3ピクセルまで）。</source>
        <translation>The picture is too large (%1 × %2 pixels; at most %3 pixels).</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>フォルダー</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>ファイルを開く</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>名前を付けて保存</source>
        <translation>Save As</translation>
    </message>
</context>
<context>
    <name>FileFilter</name>
    <message>
        <source>ﾃｯｼﾓﾌｧｲﾙ(*.tsm)</source>
        <translation>Tessimo files (*.tsm)</translation>
    </message>
    <message>
        <source>全てのﾌｧｲﾙ(*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>BMPファイル(*.bmp)</source>
        <translation>BMP files (*.bmp)</translation>
    </message>
    <message>
        <source>PNGファイル(*.png)</source>
        <translation>PNG files (*.png)</translation>
    </message>
    <message>
        <source>画像ファイル</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>txtファイル(*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>全てのファイル(*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>ICOファイル(*.ico)</source>
        <translation>ICO files (*.ico)</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>
元の内容は %1 に残してあります。</source>
        <translation>
The old contents are kept in %1.</translation>
    </message>
</context>
<context>
    <name>InputFile</name>
    <message>
        <source>ファイルがありません</source>
        <translation>The file does not exist</translation>
    </message>
    <message>
        <source>ファイルを開けません</source>
        <translation>The file cannot be opened</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>This is not a regular file</translation>
    </message>
    <message>
        <source>%1 個目の値</source>
        <translation>Value %1</translation>
    </message>
    <message>
        <source>%1 行目、%2 個目の値</source>
        <translation>Line %1, value %2</translation>
    </message>
    <message>
        <source>%1で読み取りエラーが起きました</source>
        <translation>%1: a read error occurred</translation>
    </message>
    <message>
        <source>%1がひとつもありません（%2 個必要です）</source>
        <translation>There is no %1 at all (%2 are needed)</translation>
    </message>
    <message>
        <source>%1 個目の%2の後でファイルが終わっています（%3 個必要です）</source>
        <translation>The file ends after %2 %1 (%3 are needed)</translation>
    </message>
    <message>
        <source>値</source>
        <translation>value</translation>
    </message>
    <message>
        <source>色</source>
        <translation>colour</translation>
    </message>
</context>
<context>
    <name>KeyCursor</name>
    <message>
        <source>%1: 色 %2 %3</source>
        <translation>%1: colour %2 %3</translation>
    </message>
</context>
<context>
    <name>LeftCopyOffer</name>
    <message>
        <source>保存前</source>
        <translation>before saving</translation>
    </message>
    <message>
        <source>保存前 %1</source>
        <translation>before saving %1</translation>
    </message>
    <message>
        <source>保存前の内容を別のファイルにできませんでした。
%1
%2
保存前の内容は %3 にあります。</source>
        <translation>The contents from before the save could not be made a file of their own.
%1
%2
They are in %3.</translation>
    </message>
    <message>
        <source>このファイルの前の保存は途中で止まりました。保存前の内容が残っています。
%1
保存前の内容を%2として残しますか?</source>
        <translation>The last save of this file stopped halfway; its contents from before that save are left.
%1
Keep them as %2?</translation>
    </message>
    <message>
        <source>「%1」</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>「%1」など %2 個のファイル</source>
        <translation>“%1” and others, %2 files in all</translation>
    </message>
    <message>
        <source>別のファイルとして残す</source>
        <translation>Keep as Another File</translation>
    </message>
    <message>
        <source>今は残さない</source>
        <translation>Not Now</translation>
    </message>
    <message>
        <source>%1。</source>
        <translation>%1.</translation>
    </message>
</context>
<context>
    <name>LongWork</name>
    <message>
        <source>画像を取り込む</source>
        <translation>Import Picture</translation>
    </message>
    <message>
        <source>画像を読み込んでいます…</source>
        <translation>Reading the picture…</translation>
    </message>
    <message>
        <source>画像から色を取る</source>
        <translation>Colours from Picture</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>画像の色からパレットを作っています…</source>
        <translation>Making a palette from the picture&apos;s colours…</translation>
    </message>
</context>
<context>
    <name>MenuCommands</name>
    <message>
        <source>パレットを保存するフォルダーがありません。</source>
        <translation>There is no folder to save the palette in.</translation>
    </message>
    <message>
        <source>デザインは保存されていません。保存しますか？</source>
        <translation>The design has not been saved. Save it?</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>デザインファイルを読み込めませんでした。</source>
        <translation>The design file could not be loaded.</translation>
    </message>
    <message>
        <source>デザインファイルを保存できませんでした。</source>
        <translation>The design file could not be saved.</translation>
    </message>
    <message>
        <source>BMPファイルを保存できませんでした。</source>
        <translation>The BMP file could not be saved.</translation>
    </message>
    <message>
        <source>パレットファイルを開けませんでした。</source>
        <translation>The palette file could not be opened.</translation>
    </message>
    <message>
        <source>パレットファイルを保存できませんでした。</source>
        <translation>The palette file could not be saved.</translation>
    </message>
    <message>
        <source>画像を読み込めませんでした。</source>
        <translation>The picture could not be loaded.</translation>
    </message>
    <message>
        <source>PNGファイルを保存できませんでした。</source>
        <translation>The PNG file could not be saved.</translation>
    </message>
    <message>
        <source>ICOファイルを保存できませんでした。</source>
        <translation>The ICO file could not be saved.</translation>
    </message>
</context>
<context>
    <name>Mirror</name>
    <message>
        <source>なし</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>左右対称 (縦の軸)</source>
        <translation>Left and right (vertical axis)</translation>
    </message>
    <message>
        <source>上下対称 (横の軸)</source>
        <translation>Top and bottom (horizontal axis)</translation>
    </message>
    <message>
        <source>上下左右対称 (両方の軸)</source>
        <translation>All four ways (both axes)</translation>
    </message>
</context>
<context>
    <name>MirrorMark</name>
    <message>
        <source>ミラー描画: %1</source>
        <translation>Mirror drawing: %1</translation>
    </message>
    <message>
        <source>右クリック、F10 またはメニューキーでコマンドメニューを開きます。</source>
        <translation>Right-click, F10 or the Menu key opens the command menu.</translation>
    </message>
    <message>
        <source>つなぎ目なしで描く</source>
        <translation>Seamless drawing</translation>
    </message>
</context>
<context>
    <name>PaletteFile</name>
    <message>
        <source>%1が整数ではありません</source>
        <translation>%1 is not an integer</translation>
    </message>
    <message>
        <source>%1が %2 ビットの整数に収まりません</source>
        <translation>%1 does not fit in a %2-bit integer</translation>
    </message>
    <message>
        <source>最初の %1 MiB に値が %2 個しかありません（%3 個必要です）</source>
        <translation>The first %1 MiB hold only %2 values (%3 are needed)</translation>
    </message>
</context>
<context>
    <name>PaletteFolder</name>
    <message>
        <source>フォルダーを作れませんでした。</source>
        <translation>The folder could not be made.</translation>
    </message>
    <message>
        <source>同梱のパレットを写せませんでした。</source>
        <translation>The bundled palettes could not be copied.</translation>
    </message>
    <message>
        <source>パレットを保存 — このフォルダーの palette00.txt〜palette15.txt をテッシモが番号順に表示します</source>
        <translation>Save Palette — Tessimo shows palette00.txt to palette15.txt of this folder in number order</translation>
    </message>
    <message>
        <source>パレットは %1 個までです。このフォルダーには palette%2.txt まであります。</source>
        <translation>There can be at most %1 palettes. This folder already holds them up to palette%2.txt.</translation>
    </message>
</context>
<context>
    <name>PaletteImport</name>
    <message>
        <source>%1 行目</source>
        <translation>Line %1</translation>
    </message>
    <message>
        <source>%1が 0〜255 の 3 つの整数（赤 緑 青）ではありません</source>
        <translation>%1 is not three integers from 0 to 255 (red green blue)</translation>
    </message>
    <message>
        <source>ファイルを先頭から読み直せません</source>
        <translation>The file cannot be read again from its start</translation>
    </message>
    <message>
        <source>ファイルが %1 MiB を超えています</source>
        <translation>The file is larger than %1 MiB</translation>
    </message>
    <message>
        <source>%1が %2 文字を超えています</source>
        <translation>%1 is longer than %2 characters</translation>
    </message>
    <message>
        <source>色の行がありません</source>
        <translation>There is no line with a colour</translation>
    </message>
    <message>
        <source>2 行目が 0100 ではありません</source>
        <translation>Line 2 is not 0100</translation>
    </message>
    <message>
        <source>3 行目の色の数が 1 以上の整数ではありません</source>
        <translation>The number of colours on line 3 is not an integer of 1 or more</translation>
    </message>
    <message>
        <source>%1が 6 桁の 16 進数ではありません</source>
        <translation>%1 is not a hexadecimal number of 6 digits</translation>
    </message>
</context>
<context>
    <name>PaletteSet</name>
    <message>
        <source>。%1 色すべてが黒になります</source>
        <translation>. All %1 colours become black</translation>
    </message>
    <message>
        <source>。%1 個目から %2 個目までの色は黒になります</source>
        <translation>. Colours %1 to %2 become black</translation>
    </message>
    <message>
        <source>%1 %2 は色の値 %3〜%4 の範囲外です</source>
        <translation>%1, %2, is outside the colour values %3 to %4</translation>
    </message>
</context>
<context>
    <name>PaletteWindow</name>
    <message>
        <source>編集中の色</source>
        <translation>Colour being edited</translation>
    </message>
    <message>
        <source>赤</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>緑</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>青</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>色の値</source>
        <translation>Colour value</translation>
    </message>
    <message>
        <source>開く(&amp;O)</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>（取り込み）</source>
        <translation> (imported)</translation>
    </message>
    <message>
        <source>パレットの %1 色のうち、初めの %2 色を読み込みました。
%3
残りの %4 色は省いています。</source>
        <translation>Of the palette&apos;s %1 colours, the first %2 were read.
%3
The other %4 colours are left out.</translation>
    </message>
    <message>
        <source>パレットは保存されていません。保存しますか？</source>
        <translation>The palette has not been saved. Save it?</translation>
    </message>
    <message>
        <source>パレット値算出</source>
        <translation>Tintsmith Palette Maker</translation>
    </message>
    <message>
        <source>色 %1: %2</source>
        <translation>Colour %1: %2</translation>
    </message>
    <message>
        <source> 選択中</source>
        <translation>, chosen</translation>
    </message>
</context>
<context>
    <name>PictureDialogs</name>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>画像を取り込む</source>
        <translation>Import Picture</translation>
    </message>
    <message>
        <source>取り込む画像</source>
        <translation>Picture to import</translation>
    </message>
    <message>
        <source>取り込んだデザインの見本</source>
        <translation>Preview of the imported design</translation>
    </message>
    <message>
        <source>誤差拡散で中間の色を表す(&amp;D)</source>
        <translation>Show in-between colours by error &amp;diffusion</translation>
    </message>
    <message>
        <source>この画像から新しいパレットを作る(&amp;N)</source>
        <translation>Make a &amp;new palette from this picture</translation>
    </message>
    <message>
        <source>余白は貼り付けず、画像の %1 × %2 マスだけを貼り付けます。</source>
        <translation>No margin is pasted, only the picture&apos;s %1 × %2 cells.</translation>
    </message>
    <message>
        <source>画像の外の余白は %1 番目の色（インデックス %2）で埋めます。</source>
        <translation>The margin around the picture takes colour %1 (index %2).</translation>
    </message>
    <message>
        <source>正方形の画像なので余白はありません。</source>
        <translation>The picture is square, so there is no margin.</translation>
    </message>
    <message>
        <source>取り込む</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>PNG で書き出す</source>
        <translation>Export PNG</translation>
    </message>
    <message>
        <source>%1 ピクセル（%2 × %2）</source>
        <translation>%1 pixels (%2 × %2)</translation>
    </message>
    <message>
        <source>1 マスの大きさ(&amp;P):</source>
        <translation>&amp;Pixels per cell:</translation>
    </message>
    <message>
        <source>書き出す</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>紙の色 (15) を透明にする</source>
        <translation>Make the paper colour (15) transparent</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>画像を BMP 形式に変換できませんでした。</source>
        <translation>The picture could not be converted to BMP.</translation>
    </message>
    <message>
        <source>PNG 画像を作れませんでした。</source>
        <translation>The PNG picture could not be made.</translation>
    </message>
</context>
<context>
    <name>SaveQuestion</name>
    <message>
        <source>保存する(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>保存しない(&amp;N)</source>
        <translation>Do&amp;n&apos;t Save</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Selection</name>
    <message>
        <source>選択</source>
        <translation>Select</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>通常のファイルではありません。設定は既定の値で始め、保存しません</source>
        <translation>Not a regular file. The settings start from their defaults and are not saved</translation>
    </message>
    <message>
        <source>読み込めません。設定は既定の値で始め、保存しません</source>
        <translation>Cannot be read. The settings start from their defaults and are not saved</translation>
    </message>
    <message>
        <source>壊れていて、別の名前に移せません。設定は既定の値で始め、保存しません</source>
        <translation>Damaged, and cannot be moved to another name. The settings start from their defaults and are not saved</translation>
    </message>
    <message>
        <source>壊れています。%1 として残し、設定は既定の値で始めます</source>
        <translation>Damaged. Kept as %1; the settings start from their defaults</translation>
    </message>
    <message>
        <source>新しい版が書いたファイルです。設定は既定の値で始め、ファイルはそのままにします</source>
        <translation>Written by a newer version. The settings start from their defaults and the file is left as it is</translation>
    </message>
    <message>
        <source>書き込めません。設定はこの実行の間だけ覚えておきます</source>
        <translation>Cannot be written. The settings are kept only while the program runs</translation>
    </message>
    <message>
        <source>（なし）</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>（見つかりません）</source>
        <translation> (not found)</translation>
    </message>
    <message>
        <source>（フォルダーです）</source>
        <translation> (a folder)</translation>
    </message>
    <message>
        <source>（デバイスです）</source>
        <translation> (a device)</translation>
    </message>
    <message>
        <source>（FIFO です）</source>
        <translation> (a FIFO)</translation>
    </message>
    <message>
        <source>（ソケットです）</source>
        <translation> (a socket)</translation>
    </message>
    <message>
        <source>（通常のファイルではありません）</source>
        <translation> (not a regular file)</translation>
    </message>
</context>
<context>
    <name>SideControls</name>
    <message>
        <source>パレット切り替え</source>
        <translation>Switch Palette</translation>
    </message>
    <message>
        <source>色 %1</source>
        <translation>Colour %1</translation>
    </message>
    <message>
        <source>色 %1: %2</source>
        <translation>Colour %1: %2</translation>
    </message>
    <message>
        <source> 選択中</source>
        <translation>, chosen</translation>
    </message>
    <message>
        <source>パレット %1</source>
        <translation>Palette %1</translation>
    </message>
</context>
<context>
    <name>StartupPalettes</name>
    <message>
        <source>起動時に読み込んだパレットファイルに問題がありました。</source>
        <translation>Palette files read at start-up have problems.</translation>
    </message>
    <message>
        <source>読み込んだパレットファイルに問題がありました。</source>
        <translation>Palette files just read have problems.</translation>
    </message>
    <message>
        <source>: フォルダーを読めません（%1）</source>
        <translation>: the folder cannot be read (%1)</translation>
    </message>
    <message>
        <source>。読めるようになるまで同梱のパレットを使います</source>
        <translation>. The bundled palettes are used until it can be read</translation>
    </message>
</context>
<context>
    <name>TiledView</name>
    <message>
        <source>1マスの大きさ:</source>
        <translation>Cell size:</translation>
    </message>
    <message>
        <source>1マス %1 ピクセル (+ / - キー)</source>
        <translation>%1 pixels per cell (+ / - keys)</translation>
    </message>
    <message>
        <source>色数をコピー(&amp;C)</source>
        <translation>&amp;Copy Counts</translation>
    </message>
    <message>
        <source>番号, 色, マス数 を1行に1色ずつクリップボードへ</source>
        <translation>Copies index, colour and cell count to the clipboard, one colour per line</translation>
    </message>
    <message>
        <source>タイル表示</source>
        <translation>Tiled View</translation>
    </message>
    <message>
        <source>1マス %1 ピクセル</source>
        <translation>%1 pixels per cell</translation>
    </message>
    <message>
        <source>色数をコピー</source>
        <translation>Copy counts</translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>ドットペン</source>
        <translation>Dot Pen</translation>
    </message>
    <message>
        <source>2×2ペン</source>
        <translation>2×2 Pen</translation>
    </message>
    <message>
        <source>3×3ペン</source>
        <translation>3×3 Pen</translation>
    </message>
    <message>
        <source>塗りつぶし</source>
        <translation>Flood Fill</translation>
    </message>
    <message>
        <source>縦じま</source>
        <translation>Vertical Stripes</translation>
    </message>
    <message>
        <source>横じま</source>
        <translation>Horizontal Stripes</translation>
    </message>
    <message>
        <source>チェック</source>
        <translation>Checks</translation>
    </message>
    <message>
        <source>水玉</source>
        <translation>Polka Dots</translation>
    </message>
    <message>
        <source>全面塗り</source>
        <translation>Fill All</translation>
    </message>
    <message>
        <source>四角形</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>楕円</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>塗りつぶし四角形</source>
        <translation>Filled Box</translation>
    </message>
    <message>
        <source>塗りつぶし楕円</source>
        <translation>Filled Ellipse</translation>
    </message>
    <message>
        <source>直線</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>ハートスタンプ</source>
        <translation>Heart Stamp</translation>
    </message>
    <message>
        <source>星スタンプ</source>
        <translation>Star Stamp</translation>
    </message>
    <message>
        <source>円スタンプ</source>
        <translation>Circle Stamp</translation>
    </message>
    <message>
        <source>四角スタンプ</source>
        <translation>Square Stamp</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Undo Last Change</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>ファイル名として読めないバイトを含むため、使いません</source>
        <translation>holds bytes that are no file name, so it is not used</translation>
    </message>
</context>
</TS>
