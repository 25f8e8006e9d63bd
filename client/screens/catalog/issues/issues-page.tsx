import { Construction } from 'lucide-react';
import { EmptyState, PageHeader } from '../../../shell/components';

/** Stands in for the issue list until it is built. */
export function IssuesPage() {
  return (
    <div className="flex flex-col gap-4">
      <PageHeader title="Issues" />
      <EmptyState
        icon={<Construction />}
        title="Coming soon"
        description="It will list the issues of the project with their labels and assignees."
      />
    </div>
  );
}
