export {
  IssueMarkdown,
  Markdown,
  MarkdownPreview,
  type MarkdownProps,
  type MarkdownPreviewProps,
} from './markdown';
