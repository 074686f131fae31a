<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Application</name>
    <message>
        <source>: 表示する画面に接続できないため起動できません（環境変数 DISPLAY または WAYLAND_DISPLAY を確かめてください）。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClipboardCommands</name>
    <message>
        <source>貼り付けられるものがクリップボードにありません。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>取り消し</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>やり直し</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新しいデザイン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>データ読込…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最近使ったファイル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>データ保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名前を付けてデータ保存…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMP保存…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>次の色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>前の色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パレット切り替え</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ツール</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>タイル表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右へずらす</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左へずらす</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上へずらす</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下へずらす</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左右反転</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上下反転</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右に90°回転</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左に90°回転</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ミラー描画の切り替え</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ミラー描画</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画像を取り込む…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG で書き出す…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選択範囲</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>範囲選択</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>すべて選択</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選択解除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>確定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選択範囲を消す</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コピー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切り取り</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>貼り付け</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画像としてコピー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選択範囲を右へ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選択範囲を左へ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選択範囲を上へ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選択範囲を下へ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選択範囲を右へ 8 マス</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選択範囲を左へ 8 マス</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選択範囲を上へ 8 マス</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選択範囲を下へ 8 マス</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画像から色を取る…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>よく知られたパレット</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>開く…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>テッシモ: 16 色のパレットで 32 × 32 マスのドット絵を描きます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>開くデザインファイル (.tsm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パレット値算出: テッシモで使う 16 色のパレットを赤・緑・青から作ります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>開くパレットファイル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示の言語: ja（日本語）または en（英語）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ファイル]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイル名に UTF-8 でない文字が含まれているため開けません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--lang には ja か en を指定してください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>開けるファイルは一つだけです。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesignFile</name>
    <message>
        <source>%1が 32 文字を超えています</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1が空です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1が整数ではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 は 0〜15 の範囲外です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 行目の CR の後に LF がありません</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>縮小表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>データ読込(&amp;O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>データ保存(&amp;D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キャンバス</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMP保存(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: 見つからないか、BMP 画像として読めません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>テッシモBMP作成支援。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorTexts</name>
    <message>
        <source>このファイルまたはフォルダーを使う権限がありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ディスクの空き容量が足りません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ディスクの使用量の上限を超えました。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>読み取り専用の場所です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>同じ名前のフォルダーがあります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルまたはフォルダーが見つかりません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パスの途中にフォルダーでないものがあります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルの大きさの上限を超えます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイル名が長すぎます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>作業用のファイル名が別のものに使われています。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>シンボリックリンクが多すぎるか、循環しています。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>同じファイルを別のところで保存しています。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>読み書き中にエラーが起きました。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通常のファイルではありません（デバイス、FIFO、ソケットなど）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画像のデータが途中で終わっています。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画像のデータが壊れています。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画像を読むためのメモリが足りません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルを読めません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この形式の画像は読めません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画像のデータが壊れているか、大きすぎます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画像を読めません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルが空です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 バイト目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 億</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 万</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画像が大きすぎます（%1 × %2 ピクセル、%3ピクセルまで）。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>フォルダー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルを開く</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名前を付けて保存</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileFilter</name>
    <message>
        <source>ﾃｯｼﾓﾌｧｲﾙ(*.tsm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全てのﾌｧｲﾙ(*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMPファイル(*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNGファイル(*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画像ファイル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>txtファイル(*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全てのファイル(*.*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>
元の内容は %1 に残してあります。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InputFile</name>
    <message>
        <source>ファイルがありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルを開けません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 個目の値</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 行目、%2 個目の値</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1で読み取りエラーが起きました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1がひとつもありません（%2 個必要です）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 個目の%2の後でファイルが終わっています（%3 個必要です）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>値</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LeftCopyOffer</name>
    <message>
        <source>保存前</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存前 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存前の内容を別のファイルにできませんでした。
%1
%2
保存前の内容は %3 にあります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>このファイルの前の保存は途中で止まりました。保存前の内容が残っています。
%1
保存前の内容を%2として残しますか?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」など %2 個のファイル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>別のファイルとして残す</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>今は残さない</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuCommands</name>
    <message>
        <source>パレットを保存するフォルダーがありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>デザインは保存されていません。保存しますか？</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>デザインファイルを読み込めませんでした。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>デザインファイルを保存できませんでした。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMPファイルを保存できませんでした。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パレットファイルを開けませんでした。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パレットファイルを保存できませんでした。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画像を読み込めませんでした。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNGファイルを保存できませんでした。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mirror</name>
    <message>
        <source>なし</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左右対称 (縦の軸)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上下対称 (横の軸)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上下左右対称 (両方の軸)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MirrorMark</name>
    <message>
        <source>ミラー描画: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右クリック、F10 またはメニューキーでコマンドメニューを開きます。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaletteFile</name>
    <message>
        <source>%1が整数ではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1が %2 ビットの整数に収まりません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最初の %1 MiB に値が %2 個しかありません（%3 個必要です）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaletteFolder</name>
    <message>
        <source>フォルダーを作れませんでした。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>同梱のパレットを写せませんでした。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パレットを保存 — このフォルダーの palette00.txt〜palette15.txt をテッシモが番号順に表示します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パレットは %1 個までです。このフォルダーには palette%2.txt まであります。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaletteImport</name>
    <message>
        <source>%1 行目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1が 0〜255 の 3 つの整数（赤 緑 青）ではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルを先頭から読み直せません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルが %1 MiB を超えています</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1が %2 文字を超えています</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色の行がありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 行目が 0100 ではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 行目の色の数が 1 以上の整数ではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1が 6 桁の 16 進数ではありません</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaletteSet</name>
    <message>
        <source>。%1 色すべてが黒になります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>。%1 個目から %2 個目までの色は黒になります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 は色の値 %3〜%4 の範囲外です</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaletteWindow</name>
    <message>
        <source>編集中の色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>赤</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>緑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>青</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色の値</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>開く(&amp;O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（取り込み）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パレットの %1 色のうち、初めの %2 色を読み込みました。
%3
残りの %4 色は省いています。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パレットは保存されていません。保存しますか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パレット値算出</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureDialogs</name>
    <message>
        <source>キャンセル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画像を取り込む</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取り込む画像</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取り込んだデザインの見本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>誤差拡散で中間の色を表す(&amp;D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この画像から新しいパレットを作る(&amp;N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>余白は貼り付けず、画像の %1 × %2 マスだけを貼り付けます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画像の外の余白は %1 番目の色（インデックス %2）で埋めます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正方形の画像なので余白はありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取り込む</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG で書き出す</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ピクセル（%2 × %2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 マスの大きさ(&amp;P):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>書き出す</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>画像を BMP 形式に変換できませんでした。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG 画像を作れませんでした。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveQuestion</name>
    <message>
        <source>保存する(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存しない(&amp;N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Selection</name>
    <message>
        <source>選択</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>通常のファイルではありません。設定は既定の値で始め、保存しません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>読み込めません。設定は既定の値で始め、保存しません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>壊れていて、別の名前に移せません。設定は既定の値で始め、保存しません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>壊れています。%1 として残し、設定は既定の値で始めます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新しい版が書いたファイルです。設定は既定の値で始め、ファイルはそのままにします</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>書き込めません。設定はこの実行の間だけ覚えておきます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（なし）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（見つかりません）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SideControls</name>
    <message>
        <source>パレット切り替え</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色 %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartupPalettes</name>
    <message>
        <source>起動時に読み込んだパレットファイルに問題がありました。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>読み込んだパレットファイルに問題がありました。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TiledView</name>
    <message>
        <source>1マスの大きさ:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1マス %1 ピクセル (+ / - キー)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色数をコピー(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>番号, 色, マス数 を1行に1色ずつクリップボードへ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>タイル表示</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>ドットペン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2×2ペン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3×3ペン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>塗りつぶし</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>縦じま</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>横じま</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>チェック</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水玉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全面塗り</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>四角形</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>楕円</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>塗りつぶし四角形</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>塗りつぶし楕円</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>直線</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ハートスタンプ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>星スタンプ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>円スタンプ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>四角スタンプ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
