import type { ReactNode } from 'react';
import { ExternalLink } from '../external-link';
import { isFollowableTarget, type InlineNode } from './markdown-inline';

/** "external": links open in the system browser; "text": a link is shown, never followed. */
export type LinkMode = 'external' | 'text';

export function InlineView({ nodes, links }: { nodes: readonly InlineNode[]; links: LinkMode }) {
  return nodes.map((node, index) => <InlinePart key={index} node={node} links={links} />);
}

function InlinePart({ node, links }: { node: InlineNode; links: LinkMode }): ReactNode {
  switch (node.kind) {
    case 'text':
      return node.text;
    case 'code':
      return (
        <code className="rounded-sm bg-code px-1 py-px font-mono text-[0.92em] text-fg">
          {node.text}
        </code>
      );
    case 'strong':
      return (
        <strong className="font-semibold text-fg">
          <InlineView nodes={node.children} links={links} />
        </strong>
      );
    case 'emphasis':
      return (
        <em>
          <InlineView nodes={node.children} links={links} />
        </em>
      );
    case 'link': {
      const label = <InlineView nodes={node.children} links={links} />;
      if (links === 'text') {
        return (
          <span className="text-fg-link">
            {label}
            <span className="sr-only"> ({node.target})</span>
          </span>
        );
      }
      return isFollowableTarget(node.target) ? (
        <ExternalLink href={node.target} showIcon={false} className="inline break-all">
          {label}
        </ExternalLink>
      ) : (
        label
      );
    }
  }
}
